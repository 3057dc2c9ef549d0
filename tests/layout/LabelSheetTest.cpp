#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "RecordingFakes.h"
#include "layout/Compose.h"
#include "layout/SheetPlacement.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The printer a sheet goes to: the paper at a resolution, with a printable
// area that starts offset dots in from the left and top edges and ends as far
// in from the other two.
TPageMetrics PrinterFor(const TLabelSheet& sheet, std::int32_t dpi, std::int32_t offset) {
    TPageMetrics metrics;
    metrics.ResolutionX = metrics.ResolutionY = dpi;
    metrics.PrintableLeft = metrics.PrintableTop = offset;
    metrics.PageWidth =
        static_cast<std::int32_t>(NanometresToDots(sheet.PaperWidth, dpi)) - 2 * offset;
    metrics.PageHeight =
        static_cast<std::int32_t>(NanometresToDots(sheet.PaperHeight, dpi)) - 2 * offset;
    return metrics;
}

struct TFrame {
    int Left, Top, Right, Bottom;
};

std::vector<TFrame> Frames(const TextCanvas& page) {
    std::vector<TFrame> frames;
    for (const std::string& mark : page.Marks) {
        if (mark.rfind("rect ", 0) != 0) continue;
        TFrame f{};
        char comma = 0;
        std::istringstream in(mark.substr(5));
        in >> f.Left >> comma >> f.Top >> f.Right >> comma >> f.Bottom;
        frames.push_back(f);
    }
    return frames;
}

TEST(LabelSheets, EverySheetsBlocksLieWithinHalfADotOfItsLabels) {
    for (const TLabelSheet& sheet : LabelSheets()) {
        for (const auto& [dpi, offset] : {std::pair{300, 0}, {300, 25}, {600, 0}, {600, 50}}) {
            SCOPED_TRACE(sheet.Name + " at " + std::to_string(dpi) + " dpi, offset " +
                         std::to_string(offset));
            TTxm txm;
            txm.Sheet = sheet.Name;
            TBarcode barcode = NewPageBarcode();
            FakePrinter printer;
            FakeProgress progress;
            progress.Calls = &printer.Calls;
            const TPageMetrics metrics = PrinterFor(sheet, dpi, offset);
            const std::vector<std::string> list(sheet.Cols * sheet.Rows, "1");
            ASSERT_TRUE(ComposePages(
                ComposeJob{txm, metrics, list, {.ShowGrid = true, .OutlinesOnSheet = true}},
                barcode, {printer, progress}));
            ASSERT_EQ(printer.Pages.size(), 1u);
            const std::vector<TFrame> frames = Frames(printer.Pages[0]);
            ASSERT_EQ(frames.size(), static_cast<std::size_t>(sheet.Cols * sheet.Rows));
            const double mmPerDot = 25.4 / dpi;
            const auto mm = [&, offset = offset](int pageDots) {
                return (pageDots + offset) * mmPerDot;
            };
            for (std::size_t i = 0; i < frames.size(); ++i) {
                const auto col = static_cast<std::int64_t>(i) % sheet.Cols;
                const auto row = static_cast<std::int64_t>(i) / sheet.Cols;
                const double left = (sheet.Left + col * sheet.PitchX) / 1e6;
                const double top = (sheet.Top + row * sheet.PitchY) / 1e6;
                const double half = mmPerDot / 2 + 1e-9;
                EXPECT_NEAR(mm(frames[i].Left), left, half) << "label " << i + 1;
                EXPECT_NEAR(mm(frames[i].Right), left + sheet.Width / 1e6, half)
                    << "label " << i + 1;
                EXPECT_NEAR(mm(frames[i].Top), top, half) << "label " << i + 1;
                EXPECT_NEAR(mm(frames[i].Bottom), top + sheet.Height / 1e6, half)
                    << "label " << i + 1;
            }
        }
    }
}

TEST(LabelSheets, PlacementFillsTheLayoutFromThePapersEdge) {
    const TLabelSheet* sheet = FindLabelSheet("A4 4×10 48.5×25.4 mm");
    ASSERT_NE(sheet, nullptr);
    TTxm txm;
    ApplyPlacement(txm, PlaceSheet(*sheet, PrinterFor(*sheet, 600, 100)));
    // 48.5 mm = 1145.67 dots, 8 mm = 188.98, 25.4 mm = 600, 21.5 mm = 507.87.
    EXPECT_EQ(txm.W, 1146);
    EXPECT_EQ(txm.W1, 189 - 100);
    EXPECT_EQ(txm.W2, 0);
    EXPECT_EQ(txm.H, 600);
    EXPECT_EQ(txm.H1, 508 - 100);
    EXPECT_EQ(txm.H2, 0);
    EXPECT_EQ(txm.Cols, 4);
    EXPECT_EQ(txm.Rows, 10);

    const TLabelSheet* letter = FindLabelSheet("Letter 3×10 2⅝×1 in");
    ASSERT_NE(letter, nullptr);
    const TSheetPlacement placement = PlaceSheet(*letter, PrinterFor(*letter, 300, 0));
    // 3/16 in, then 2 3/4 in further: 56.25 and 881.25 dots.
    EXPECT_THAT(placement.ColumnSpans,
                ElementsAre(TSpan{56, 844}, TSpan{881, 1669}, TSpan{1706, 2494}));
    EXPECT_EQ(FindLabelSheet(CustomSheetName), nullptr);
    EXPECT_EQ(FindLabelSheet(""), nullptr);
}

TEST(LabelSheets, LabelsOffThePrintableAreaNameTheirRowsAndColumns) {
    const TLabelSheet* sheet = FindLabelSheet("A4 3×8 70×37 mm");
    ASSERT_NE(sheet, nullptr);
    // 4 mm of unprintable paper on every side at 300 dpi.
    const TSheetPlacement cut = PlaceSheet(*sheet, PrinterFor(*sheet, 300, 47));
    EXPECT_THAT(cut.LostColumns, ElementsAre(1, 3));
    EXPECT_THAT(cut.LostRows, ElementsAre(1, 8));
    EXPECT_EQ(LostLabelsText(cut),
              "第 1 列、第 3 列、第 1 行、第 8 行的标签超出了打印机的可打印区域");

    const TLabelSheet* inset = FindLabelSheet("A4 2×7 99.1×38.1 mm");
    ASSERT_NE(inset, nullptr);
    const TSheetPlacement whole = PlaceSheet(*inset, PrinterFor(*inset, 300, 47));
    EXPECT_THAT(whole.LostColumns, IsEmpty());
    EXPECT_THAT(whole.LostRows, IsEmpty());
    EXPECT_EQ(LostLabelsText(whole), "");
}

TEST(LabelSheets, AnUnknownSheetNameLeavesTheLayoutsOwnLengths) {
    TTxm txm;
    txm.Sheet = "A sheet from a later version";
    txm.Rows = 1;
    txm.Cols = 1;
    TBarcode barcode = NewPageBarcode();
    FakePrinter printer;
    FakeProgress progress;
    progress.Calls = &printer.Calls;
    ComposePages(ComposeJob{txm, TPageMetrics{}, {"1"}, {.ShowGrid = true}}, barcode,
                 {printer, progress});
    EXPECT_EQ(Frames(printer.Pages[0])[0].Right, 150);
}

// A sheet changes the lengths only: the decorations, the font and the symbol
// stay the layout's own.
TEST(LabelSheets, ASheetKeepsTheDecorationsFontAndSymbol) {
    const TLabelSheet* sheet = FindLabelSheet("A4 3×8 70×37 mm");
    ASSERT_NE(sheet, nullptr);
    TTxm txm;
    txm.Sheet = sheet->Name;
    txm.LeftChar = "<<";
    txm.RightChar = ">";
    txm.FontName = "Courier";
    txm.FontSize = 12;
    txm.Bold = 1;
    txm.Type = bcCode128B;
    txm.Num = 2;
    TBarcode barcode = NewPageBarcode();
    FakePrinter printer;
    FakeProgress progress;
    progress.Calls = &printer.Calls;
    ComposePages(ComposeJob{txm, PrinterFor(*sheet, 300, 0), {"Ab"}}, barcode, {printer, progress});
    ASSERT_EQ(printer.Pages.size(), 1u);
    std::vector<std::string> texts;
    int bars = 0;
    for (const std::string& mark : printer.Pages[0].Marks) {
        if (mark.rfind("text ", 0) == 0) texts.push_back(mark.substr(mark.rfind(' ') + 1));
        bars += mark.rfind("bars ", 0) == 0;
    }
    EXPECT_THAT(texts, ElementsAre("<<Ab>", "<<Ab>"));
    EXPECT_EQ(bars, 2);  // Code 128 B draws lower case; Code 39 would refuse it
    ASSERT_FALSE(printer.Pages[0].TextFonts.empty());
    EXPECT_EQ(printer.Pages[0].TextFonts[0], (TFont{"Courier", 12, true, clBlack}));
}

TEST(LabelSheetData, BadLinesAreRefusedWithTheirLineNumber) {
    const std::string good = "A | A4 | 2 | 3 | 100 | 90 | 10 | 5 | 100 | 90\n";
    EXPECT_EQ(ParseLabelSheets("# comment\n\n" + good).at(0).PitchY, 90'000'000);
    EXPECT_EQ(ParseLabelSheets("B | Letter | 1 | 1 | 8.5in | 0.15625in | 0 | 0 | 8.5in | 1in")
                  .at(0)
                  .Height,
              3'968'750);
    const struct {
        std::string line;
        std::string says;
    } bad[] = {
        {"A | A4 | 2 | 3 | 100 | 90 | 10 | 5 | 100", "应有 10 项"},
        {"自定义 | A4 | 1 | 1 | 10 | 10 | 0 | 0 | 10 | 10", "名称无效"},
        {"C | A5 | 1 | 1 | 10 | 10 | 0 | 0 | 10 | 10", "未知的纸张 A5"},
        {"C | A4 | 0 | 1 | 10 | 10 | 0 | 0 | 10 | 10", "列数和行数"},
        {"C | A4 | 1 | 1 | 10 | 1,5 | 0 | 0 | 10 | 10", "长度无效 1,5"},
        {"C | A4 | 1 | 1 | 10 | 10. | 0 | 0 | 10 | 10", "长度无效 10."},
        {"C | A4 | 2 | 1 | 10 | 10 | 0 | 0 | 9 | 10", "尺寸或间距无效"},
        {"C | A4 | 3 | 1 | 70 | 10 | 0 | 0.5 | 70 | 10", "超出了纸张"},
        {"A | A4 | 1 | 1 | 10 | 10 | 0 | 0 | 10 | 10", "名称重复 A"},
    };
    for (const auto& [line, says] : bad) {
        SCOPED_TRACE(line);
        try {
            ParseLabelSheets(good + "\n" + line);
            ADD_FAILURE() << "accepted";
        } catch (const ESheetDataError& error) {
            EXPECT_THAT(error.what(), HasSubstr("第 3 行"));
            EXPECT_THAT(error.what(), HasSubstr(says));
        }
    }
}

}  // namespace
