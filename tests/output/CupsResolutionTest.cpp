#include <cups/cups.h>
#include <gtest/gtest.h>

#include <memory>

#include "output/queue/CupsResolution.h"

namespace {

const std::string PpdFolder = TARROWBY_PPD_FIXTURES;

TEST(CupsResolution, NamesReadAsDotsPerInch) {
    const struct {
        const char* Name;
        std::optional<TDeviceResolution> Dots;
    } rows[] = {
        {"600dpi", TDeviceResolution{600, 600}},
        {"1200x600dpi", TDeviceResolution{1200, 600}},
        {"300X300DPI", TDeviceResolution{300, 300}},
        {"118dpcm", TDeviceResolution{300, 300}},
        {"236x118dpcm", TDeviceResolution{599, 300}},
        {"600", std::nullopt},
        {"600x600", std::nullopt},
        {"x600dpi", std::nullopt},
        {"600xdpi", std::nullopt},
        {"0dpi", std::nullopt},
        {"-600dpi", std::nullopt},
        {"600dpix", std::nullopt},
        {"Normal", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(ParseResolutionName(row.Name), row.Dots) << row.Name;
    EXPECT_EQ(ResolutionName({600, 600}), "600dpi");
    EXPECT_EQ(ResolutionName({1200, 600}), "1200x600dpi");
}

TEST(CupsResolution, APpdGivesItsChoicesAndTheMarkedDefault) {
    const auto ppd = PpdResolutions(PpdFolder + "/two-numbers.ppd", {});
    ASSERT_TRUE(ppd);
    EXPECT_EQ(ppd->OptionName, "Resolution");
    // "Draft" is a driver's own word, whose code sets 150 dpi.
    const std::vector<TResolutionChoice> choices = {{"300x300dpi", {300, 300}},
                                                    {"600x600dpi", {600, 600}},
                                                    {"1200x600dpi", {1200, 600}},
                                                    {"Draft", {150, 150}}};
    EXPECT_EQ(ppd->Choices, choices);
    ASSERT_TRUE(ppd->Default);
    EXPECT_EQ(ppd->Default->Name, "600x600dpi");

    // The queue's or the user's option wins over the PPD's default.
    char name[] = "Resolution";
    char value[] = "1200x600dpi";
    const auto chosen = PpdResolutions(PpdFolder + "/two-numbers.ppd", {{name, value}});
    ASSERT_TRUE(chosen && chosen->Default);
    EXPECT_EQ(chosen->Default->Dots, (TDeviceResolution{1200, 600}));
}

TEST(CupsResolution, APpdWithoutAResolutionOptionMayNameItsDefault) {
    const auto one = PpdResolutions(PpdFolder + "/one-number.ppd", {});
    ASSERT_TRUE(one && one->Default);
    EXPECT_TRUE(one->Choices.empty());
    EXPECT_EQ(one->Default->Dots, (TDeviceResolution{300, 300}));

    const auto none = PpdResolutions(PpdFolder + "/no-resolution.ppd", {});
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->Default);

    EXPECT_FALSE(PpdResolutions(PpdFolder + "/missing.ppd", {}));
    EXPECT_FALSE(PpdResolutions(PpdFolder + "/../CupsResolutionTest.cpp", {}));
}

TEST(CupsResolution, AnOptionWhoseChoicesSetTheResolutionGivesItsDots) {
    // No Resolution option: the print quality's choices set HWResolution,
    // and the scheduler would report a resolution of its own invention.
    const auto ppd = PpdResolutions(PpdFolder + "/output-mode.ppd", {});
    ASSERT_TRUE(ppd);
    EXPECT_EQ(ppd->OptionName, "OutputMode");
    const std::vector<TResolutionChoice> choices = {
        {"Normal", {600, 600}}, {"Draft", {300, 300}}, {"Fine", {1200, 600}}};
    EXPECT_EQ(ppd->Choices, choices);
    EXPECT_EQ(ppd->Default, (TResolutionChoice{"Normal", {600, 600}}));

    char name[] = "OutputMode";
    char value[] = "Draft";
    const auto draft = PpdResolutions(PpdFolder + "/output-mode.ppd", {{name, value}});
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->Default, (TResolutionChoice{"Draft", {300, 300}}));
    // Reading every choice leaves the one asked for marked.
    EXPECT_EQ(draft->Choices, choices);
    EXPECT_EQ(FindChoice(*draft, "fine")->Dots, (TDeviceResolution{1200, 600}));
}

struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};

TEST(CupsResolution, IppAttributesGiveTheDefaultAndTheSupported) {
    const std::unique_ptr<ipp_t, IppDeleter> attributes(ippNew());
    ippAddResolution(attributes.get(), IPP_TAG_PRINTER, "printer-resolution-default",
                     IPP_RES_PER_INCH, 1200, 600);
    const int across[] = {300, 1200, 118};
    const int down[] = {300, 600, 118};
    ipp_attribute_t* supported =
        ippAddResolutions(attributes.get(), IPP_TAG_PRINTER, "printer-resolution-supported", 3,
                          IPP_RES_PER_INCH, across, down);
    ippSetResolution(attributes.get(), &supported, 2, IPP_RES_PER_CM, 118, 118);

    const TQueueResolutions ipp = IppResolutions(attributes.get());
    EXPECT_EQ(ipp.OptionName, "printer-resolution");
    ASSERT_TRUE(ipp.Default);
    EXPECT_EQ(*ipp.Default, (TResolutionChoice{"1200x600dpi", {1200, 600}}));
    const std::vector<TResolutionChoice> choices = {
        {"300dpi", {300, 300}}, {"1200x600dpi", {1200, 600}}, {"300dpi", {300, 300}}};
    EXPECT_EQ(ipp.Choices, choices);

    const std::unique_ptr<ipp_t, IppDeleter> raw(ippNew());
    EXPECT_FALSE(IppResolutions(raw.get()).Default);
    EXPECT_TRUE(IppResolutions(raw.get()).Choices.empty());
}

TEST(CupsResolution, AChoiceIsFoundByItsNameOrItsDots) {
    const TQueueResolutions ppd{
        "Resolution", {{"300x300dpi", {300, 300}}, {"600x600dpi", {600, 600}}}, std::nullopt};
    EXPECT_EQ(FindChoice(ppd, "600X600DPI")->Name, "600x600dpi");
    EXPECT_EQ(FindChoice(ppd, "300dpi")->Name, "300x300dpi");
    EXPECT_FALSE(FindChoice(ppd, "1200dpi"));
    EXPECT_FALSE(FindChoice(ppd, "Draft"));
    const TQueueResolutions unlisted{"printer-resolution", {}, std::nullopt};
    EXPECT_EQ(FindChoice(unlisted, "1200x600dpi")->Dots, (TDeviceResolution{1200, 600}));
    EXPECT_FALSE(FindChoice(unlisted, ""));
}

}  // namespace
