#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "RecordingFakes.h"
#include "layout/Compose.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Codes(int count) {
    std::vector<std::string> codes;
    for (int i = 0; i < count; ++i) codes.push_back("C" + std::to_string(i));
    return codes;
}

std::vector<std::string> MarksStartingWith(const TextCanvas& page, const std::string& prefix) {
    std::vector<std::string> found;
    std::copy_if(page.Marks.begin(), page.Marks.end(), std::back_inserter(found),
                 [&](const std::string& mark) { return mark.rfind(prefix, 0) == 0; });
    return found;
}

class Compose : public testing::Test {
protected:
    TTxm Txm;
    TBarcode Barcode = NewPageBarcode();
    FakePrinter Printer;
    FakeProgress Progress;

    Compose() {
        Txm.Type = bcCode39;
        Progress.Calls = &Printer.Calls;
    }
    bool Run(const std::vector<std::string>& list, bool grid = true) {
        return ComposePages(ComposeJob{Txm, TPageMetrics{}, list, {.ShowGrid = grid}}, Barcode,
                            {Printer, Progress});
    }
};

TEST_F(Compose, SeventyEightEntriesFillOnePageAndOneBlockOfTheNext) {
    ASSERT_TRUE(Run(Codes(78)));
    ASSERT_EQ(Printer.Pages.size(), 2u);
    EXPECT_EQ(MarksStartingWith(Printer.Pages[0], "rect").size(), 77u);
    EXPECT_EQ(MarksStartingWith(Printer.Pages[0], "rect")[7], "rect 50,170 150,270");
    EXPECT_THAT(MarksStartingWith(Printer.Pages[1], "rect"), ElementsAre("rect 50,50 150,150"));
    EXPECT_EQ(Printer.Title, "打印条形码");
    EXPECT_THAT(Printer.Calls,
                ElementsAre("BeginDoc", "ProgressStart", "NewPage", "EndDoc", "ProgressFinish"));
    EXPECT_EQ(Progress.Message, "正在输出条形码，请稍候……");
    EXPECT_EQ(Progress.Total, 78);
    EXPECT_EQ(Progress.Steps, 78);
}

TEST_F(Compose, PagesBreakOnlyWhileEntriesRemain) {
    Txm.Rows = 1;
    Txm.Cols = 2;
    Run(Codes(3));
    ASSERT_EQ(Printer.Pages.size(), 2u);
    EXPECT_THAT(MarksStartingWith(Printer.Pages[1], "rect"), ElementsAre("rect 50,50 150,150"));
    EXPECT_THAT(MarksStartingWith(Printer.Pages[1], "text"), ElementsAre("text 95,116 C2"));

    Run(Codes(4));
    EXPECT_EQ(Printer.Pages.size(), 2u);
    EXPECT_EQ(MarksStartingWith(Printer.Pages[1], "rect").size(), 2u);
}

TEST_F(Compose, ContentIsCentredInTheSliceWithTheTextTwoDotsBelowTheBars) {
    // (100 - 50 - 20 - 2) div 2 = 14: bars from 14 below the block top, text from 66.
    Run({"AB"});
    const TextCanvas& page = Printer.Pages[0];
    const int barsWidth = Barcode.Width();
    const std::string barsLeft = std::to_string(50 + (100 - barsWidth) / 2);
    EXPECT_THAT(page.Marks, ElementsAre("rect 50,50 150,150", "bars " + barsLeft + ",64 h50",
                                        "text 95,116 AB"));
}

TEST_F(Compose, OffsetsTruncateTowardZero) {
    Txm.Height = 151;  // (100 - 151 - 20 - 2) div 2 = -36, not -37
    Txm.LeftChar = "<<<<<<<<<<";
    Txm.RightChar = ">>>>>>>>>>";  // 21 bytes, 105 dots: (100 - 105) div 2 = -2
    Run({"X", "Y"}, false);
    const TextCanvas& page = Printer.Pages[0];
    EXPECT_THAT(MarksStartingWith(page, "bars"), testing::Each(testing::HasSubstr(",14 h151")));
    EXPECT_THAT(MarksStartingWith(page, "text"), ElementsAre("text 48,167 <<<<<<<<<<X>>>>>>>>>>",
                                                             "text 168,167 <<<<<<<<<<Y>>>>>>>>>>"));
}

TEST_F(Compose, CopiesStandInSlicesWithDottedSeparators) {
    Txm.Num = 3;  // slices of 33 dots, the bottom dot row left empty
    Txm.Height = 5;
    Run({"A"});
    // (33 - 5 - 20 - 2) div 2 = 3
    EXPECT_THAT(MarksStartingWith(Printer.Pages[0], "text"),
                ElementsAre("text 97,60 A", "text 97,93 A", "text 97,126 A"));
    EXPECT_THAT(MarksStartingWith(Printer.Pages[0], "dotted"),
                ElementsAre("dotted 50,83 150,83", "dotted 50,116 150,116"));
    EXPECT_THAT(MarksStartingWith(Printer.Pages[0], "bars"),
                ElementsAre(testing::HasSubstr(",53 "), testing::HasSubstr(",86 "),
                            testing::HasSubstr(",119 ")));
}

TEST_F(Compose, WithoutTheGridNoFrameAndNoSeparator) {
    Txm.Num = 2;
    Run(Codes(5), false);
    EXPECT_THAT(MarksStartingWith(Printer.Pages[0], "rect"), IsEmpty());
    EXPECT_THAT(MarksStartingWith(Printer.Pages[0], "dotted"), IsEmpty());
    EXPECT_EQ(MarksStartingWith(Printer.Pages[0], "text").size(), 10u);
}

// The caption and the report show what the bars carry: the computed check
// digit, UPC-E's eight digits, GS1 keys with their check digits. A refused
// code shows as it was listed, without bars, with the reason in the report.
TEST_F(Compose, TheCaptionShowsWhatWasEncoded) {
    struct Row {
        int Line;
        TBarcodeType Type;
        const char* Listed;
        const char* Shown;
        bool Drawn;
    };
    const Row rows[] = {
        {__LINE__, bcCodeEAN13, "400638133393", "4006381333931", true},
        {__LINE__, bcCodeEAN13, "4006381333931", "4006381333931", true},
        {__LINE__, bcCodeEAN13, "400638133393+05", "4006381333931+05", true},
        {__LINE__, bcCodeEAN8, "9638507", "96385074", true},
        {__LINE__, bcCodeUPCA, "03600029145", "036000291452", true},
        {__LINE__, bcCodeUPCE, "425261", "04252614", true},
        {__LINE__, bcCodeITF14, "1234567890123", "12345678901231", true},
        {__LINE__, bcCodeGS1_128, "(01)0950110153000(10)A1", "(01)09501101530003(10)A1", true},
        {__LINE__, bcCodeEAN13, "4006381333932", "4006381333932", false},
        {__LINE__, bcCodeUPCE, "2123456", "2123456", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        Txm.Type = row.Type;
        Txm.Module = 1;
        Txm.W = 400;
        TCompositionReport report;
        Printer = FakePrinter{};
        ASSERT_TRUE(ComposePages(ComposeJob{Txm, TPageMetrics{}, {row.Listed}}, Barcode,
                                 {Printer, Progress, &report}));
        const TextCanvas& page = Printer.Pages.at(0);
        EXPECT_THAT(MarksStartingWith(page, "text"),
                    ElementsAre(testing::EndsWith(std::string(" ") + row.Shown)));
        EXPECT_EQ(MarksStartingWith(page, "bars").size(), row.Drawn ? 1u : 0u);
        const TSymbolReport& symbol = report.Pages.at(0).Symbols.at(0);
        EXPECT_EQ(symbol.Text, row.Shown);
        EXPECT_EQ(symbol.Drawn, row.Drawn);
        EXPECT_EQ(symbol.EncoderMessage.has_value(), !row.Drawn);
    }
}

TEST_F(Compose, ATextTheSymbologyCannotEncodeCostsOnlyItsBars) {
    Txm.Type = bcCodeEAN13;
    Run({"5901234123457", "59O1234123457", "4006381333931"});
    const TextCanvas& page = Printer.Pages[0];
    EXPECT_EQ(MarksStartingWith(page, "bars").size(), 2u);
    EXPECT_EQ(MarksStartingWith(page, "rect").size(), 3u);
    EXPECT_THAT(MarksStartingWith(page, "text"), ElementsAre(testing::HasSubstr("5901234123457"),
                                                             testing::HasSubstr("59O1234123457"),
                                                             testing::HasSubstr("4006381333931")));
    EXPECT_EQ(Progress.Steps, 3);
}

// A two-dimensional symbol is as tall as its rows, whatever the bar height;
// the column of symbol, gap and text is centred as for the others.
TEST_F(Compose, TwoDimensionalSymbolsTakeTheirHeightFromTheirRows) {
    struct Row {
        int Line;
        TBarcodeType Type;
        bool DMRectangular;
        std::string Text;
        std::vector<std::string> Marks;
    };
    const Row rows[] = {
        // 21 x 21 modules of 2 dots: (100 - 42 - 20 - 2) div 2 = 18.
        {__LINE__, bcCodeQR, false, "AB", {"modules 79,68 21x21 m2", "text 95,112 AB"}},
        // 18 x 8: (100 - 16 - 20 - 2) div 2 = 31.
        {__LINE__, bcCodeDataMatrix, true, "AB", {"modules 82,81 18x8 m2", "text 95,99 AB"}},
        // No symbol: the text stands where the bar height puts it.
        {__LINE__, bcCodeQR, false, "\xFF", {"text 97,116 \xFF"}},
        // The symbol carries both lines, the text shows the first.
        {__LINE__, bcCodeQR, false, "L1\nL2", {"modules 79,68 21x21 m2", "text 95,112 L1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("row at line " + std::to_string(row.Line));
        Txm.Type = row.Type;
        Txm.DMRectangular = row.DMRectangular;
        Run({row.Text}, false);
        EXPECT_EQ(Printer.Pages[0].Marks, row.Marks);
    }
}

TEST_F(Compose, EveryPageStartsWithThePageFont) {
    Txm.FontName = "Liberation Serif";
    Txm.FontSize = 11;
    Txm.Bold = 2;
    Txm.Rows = 1;
    Txm.Cols = 1;
    Run(Codes(3));
    ASSERT_EQ(Printer.Pages.size(), 3u);
    for (const TextCanvas& page : Printer.Pages)
        EXPECT_EQ(page.TextFonts.at(0), (TFont{"Liberation Serif", 11, true, clBlack}));
}

TEST_F(Compose, AnEmptyFontNameKeepsTheCanvasTypeface) {
    TextCanvas canvas;
    canvas.Font.Name = "Own";
    Txm.FontName = "";
    ApplyPageFont(canvas, Txm);
    EXPECT_EQ(canvas.Font.Name, "Own");
    EXPECT_EQ(canvas.Font.Size, 8);
    EXPECT_FALSE(canvas.Font.Bold);
}

TEST_F(Compose, AnEmptyListKeepsThePreviousPages) {
    Run(Codes(100));
    Printer.Calls.clear();
    EXPECT_FALSE(Run({}));
    EXPECT_EQ(Printer.Pages.size(), 2u);
    EXPECT_THAT(Printer.Calls, IsEmpty());
}

TEST_F(Compose, AnUnusableLayoutIsRefusedBeforeAnythingIsRecorded) {
    Run(Codes(3));
    Printer.Calls.clear();
    Txm.Num = 0;
    EXPECT_THROW(Run(Codes(3)), ELayoutError);
    Txm.Num = 1;
    Txm.H2 = -Txm.H;
    EXPECT_THROW(Run(Codes(3)), ELayoutError);
    EXPECT_THAT(Printer.Calls, IsEmpty());
    EXPECT_EQ(Printer.Pages[0].Marks.size(), 9u);
}

TEST_F(Compose, AFailureWhileDrawingStillFinishesDocumentAndProgress) {
    Printer.FailOnTextOut = 2;
    EXPECT_THROW(Run(Codes(10)), std::runtime_error);
    EXPECT_THAT(Printer.Calls,
                ElementsAre("BeginDoc", "ProgressStart", "EndDoc", "ProgressFinish"));
    EXPECT_EQ(Progress.Steps, 2);
}

TEST_F(Compose, SlicesOfNoHeightDrawWhatAnyNumberOfCopiesWould) {
    Txm.H = 1;
    Txm.Num = 2;
    Run({"A"});
    const std::vector<std::string> twoCopies = Printer.Pages[0].Marks;
    Txm.Num = 10'000;
    Run({"A"});
    EXPECT_EQ(Printer.Pages[0].Marks, twoCopies);
    EXPECT_EQ(twoCopies.size(), 6u);  // frame, two copies of bars and text, one separator
}

TEST_F(Compose, CopiesOffThePageAreLeftOutHoweverManyAreAsked) {
    // Slices of 100 dots running down from the block top at 50: copy k's
    // text stands at 116 + 100 (k - 1), its bars from 64 + 100 (k - 1); the
    // fifteenth copy's bars start at 1464, the sixteenth's below the page.
    Txm.Rows = 1;
    Txm.H = 1'000'000;
    Txm.Num = 10'000;
    Run({"A"}, false);
    std::vector<std::string> expected;
    for (int k = 1; k <= 15; ++k)
        expected.push_back("text 97," + std::to_string(116 + 100 * (k - 1)) + " A");
    EXPECT_EQ(MarksStartingWith(Printer.Pages[0], "text"), expected);

    // Slices of one dot: copies reach the page while their bars, 35 dots
    // above the slice top, start above the page bottom: k up to 1485.
    Txm.H = 10'000;
    Txm.Num = 10'000;
    Run({"A"});
    EXPECT_EQ(MarksStartingWith(Printer.Pages[0], "bars").size(), 1485u);
    EXPECT_EQ(MarksStartingWith(Printer.Pages[0], "dotted").size(), 1485u);
}

}  // namespace
