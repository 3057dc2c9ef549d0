#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RecordingFakes.h"
#include "layout/Compose.h"
#include "layout/LayoutResolution.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(LayoutResolution, LengthsBecomeTheNearestWholeDotAtTheSameSize) {
    const struct {
        std::int32_t Dots, From, To, Expected;
    } cases[] = {
        {400, 600, 300, 200}, {5, 600, 300, 3},     {-5, 600, 300, -3},
        {3, 300, 600, 6},     {100, 254, 600, 236}, {1, 600, 203, 0},
        {7, 300, 300, 7},     {7, 0, 300, 7},       {2'000'000'000, 72, 2400, 2'147'483'647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DotsAtResolution(c.Dots, c.From, c.To), c.Expected)
            << c.Dots << " dots from " << c.From << " to " << c.To << " dpi";
    EXPECT_NEAR(DotsToMillimetres(6, 600), 0.254, 1e-12);
    EXPECT_NEAR(DotsToMillimetres(400, 300), 33.866667, 1e-6);
    EXPECT_EQ(DotsToMillimetres(10, 0), 0);
}

TEST(LayoutResolution, EveryLengthIsConvertedAcrossOrDown) {
    TTxm txm;
    std::tie(txm.Module, txm.W, txm.W1, txm.W2) = std::tuple(6, 827, 11, 3);
    std::tie(txm.Height, txm.TextJJ, txm.H, txm.H1, txm.H2) = std::tuple(400, 4, 437, 13, 1);
    txm.Resolution = 600;
    txm.FontSize = 9;
    EXPECT_EQ(ConvertToResolution(txm, 300, 200), std::nullopt);
    EXPECT_EQ(std::tuple(txm.Module, txm.W, txm.W1, txm.W2), std::tuple(3, 414, 6, 2));
    EXPECT_EQ(std::tuple(txm.Height, txm.TextJJ, txm.H, txm.H1, txm.H2),
              std::tuple(133, 1, 146, 4, 0));
    EXPECT_EQ(txm.FontSize, 9);  // points are the same on every printer
    EXPECT_EQ(txm.Resolution, 300);
}

TEST(LayoutResolution, AModuleThatChangesSizeByMoreThanATenthWarns) {
    const struct {
        std::int32_t Module, From, To, Expected;
        bool Warns;
    } cases[] = {
        {6, 600, 300, 3, false},   // the same 0.254 mm
        {1, 600, 300, 1, true},    // 0.042 mm becomes 0.085 mm
        {3, 600, 300, 2, true},    // 1.5 dots: 0.127 mm becomes 0.169 mm
        {11, 600, 300, 6, false},  // 5.5 dots: 9 % larger
        {40, 300, 600, 49, true},  // no module beyond 49 dots
        {0, 600, 300, 0, false},   // a module the barcode refuses stays as it is
    };
    for (const auto& c : cases) {
        TTxm txm;
        txm.Module = c.Module;
        txm.Resolution = c.From;
        const std::optional<TMessage> warning = ConvertToResolution(txm, c.To, c.To);
        EXPECT_EQ(txm.Module, c.Expected) << c.Module << " dots at " << c.From;
        ASSERT_EQ(warning.has_value(), c.Warns) << c.Module << " dots at " << c.From;
        if (warning) {
            EXPECT_EQ(warning->Kind, MessageKind::ModuleResized);
            EXPECT_EQ(warning->Args[0], std::to_string(c.Module));
            EXPECT_EQ(warning->Args[3], std::to_string(c.Expected));
        }
    }
}

TEST(LayoutResolution, ALayoutThatRecordsNoResolutionKeepsItsDots) {
    TTxm txm;
    txm.Module = 6;
    txm.Height = 400;
    EXPECT_FALSE(NeedsResolutionChange(txm, 300, 300));
    EXPECT_EQ(ConvertToResolution(txm, 300, 300), std::nullopt);
    EXPECT_EQ(std::tuple(txm.Module, txm.Height, txm.Resolution), std::tuple(6, 400, 0));
}

TPageMetrics PageAt(std::int32_t dpi) {
    TPageMetrics metrics;
    metrics.ResolutionX = metrics.ResolutionY = dpi;
    metrics.PageWidth = metrics.PageHeight = 10 * dpi;
    return metrics;
}

// Made at 600 dpi, printed at 300: blocks, module and bars are drawn at the
// same millimetres, and the plan's layout says so; the same layout at 600 dpi
// is drawn as it is.
TEST(LayoutResolution, CompositionDrawsALayoutOfAnotherPrinterAtTheSameSize) {
    TTxm txm;
    txm.Type = bcCode128B;
    txm.Module = 4;
    txm.Height = 300;
    txm.W = 1200;
    txm.H = 600;
    txm.W1 = txm.H1 = 100;
    txm.W2 = txm.H2 = 40;
    txm.Rows = txm.Cols = 2;
    txm.Resolution = 600;
    const std::vector<std::string> list = {"A1", "B2", "C3", "D4"};
    for (const std::int32_t dpi : {300, 600}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        const TPagePlan plan(txm, PageAt(dpi), list);
        const auto at = [dpi](std::int32_t dotsAt600) { return dotsAt600 * dpi / 600; };
        EXPECT_EQ(plan.Layout().Module, at(4));
        EXPECT_EQ(plan.Layout().Height, at(300));
        EXPECT_THAT(plan.Notes(), IsEmpty());
        TBarcode barcode = NewPageBarcode();
        FakePrinter printer;
        FakeProgress progress;
        progress.Calls = &printer.Calls;
        TCompositionReport report;
        ASSERT_TRUE(ComposePages(plan, barcode, {printer, progress, &report}));
        ASSERT_EQ(report.Pages.size(), 1u);
        std::vector<std::int64_t> blockLefts;
        for (const TSymbolReport& symbol : report.Pages[0].Symbols) {
            EXPECT_EQ(symbol.Module, at(4));
            EXPECT_EQ(symbol.Bars.Bottom - symbol.Bars.Top, at(300) + 1);
            blockLefts.push_back(symbol.Block.Left);
        }
        EXPECT_THAT(blockLefts, ElementsAre(at(100), at(1340), at(100), at(1340)));
    }
}

TEST(LayoutResolution, TheReportCarriesTheModulesWarning) {
    TTxm txm;
    txm.Type = bcCode39;
    txm.Module = 1;
    txm.Resolution = 600;
    TBarcode barcode = NewPageBarcode();
    FakePrinter printer;
    FakeProgress progress;
    progress.Calls = &printer.Calls;
    TCompositionReport report;
    ASSERT_TRUE(
        ComposePages(ComposeJob{txm, PageAt(300), {"X"}}, barcode, {printer, progress, &report}));
    ASSERT_EQ(report.Notes.size(), 1u);
    EXPECT_EQ(report.Notes[0].Kind, MessageKind::ModuleResized);
    EXPECT_EQ(report.Pages.at(0).Symbols.at(0).Module, 1);
}

}  // namespace
