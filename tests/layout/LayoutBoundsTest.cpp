#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "RecordingFakes.h"
#include "layout/Compose.h"
#include "layout/LayoutBounds.h"
#include "layout/LayoutChecks.h"

namespace {

constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

struct OutOfBounds {
    const char* Name;
    void (*Change)(TTxm&);
    std::vector<std::string> Args;  // caption, key, value, least, most
};

class LayoutBounds : public testing::TestWithParam<OutOfBounds> {};

// Refused before anything is recorded, naming the field and its range.
TEST_P(LayoutBounds, RefuseTheFieldBeforeAnythingIsDrawn) {
    TTxm txm;
    txm.Type = bcCode39;
    GetParam().Change(txm);
    FakePrinter printer;
    FakeProgress progress;
    progress.Calls = &printer.Calls;
    TBarcode barcode = NewPageBarcode();
    try {
        const std::vector<std::string> list{"A1", "B2"};
        ComposePages(ComposeJob{txm, TPageMetrics{}, list, {.ShowGrid = true}}, barcode,
                     {printer, progress});
        FAIL() << "composed";
    } catch (const ELayoutError& error) {
        EXPECT_EQ(error.Message(), (TMessage{MessageKind::LayoutFieldOutOfRange, GetParam().Args}));
    }
    EXPECT_THAT(printer.Calls, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LayoutBounds,
    testing::Values(
        OutOfBounds{"NegativeBarHeight",
                    [](TTxm& t) { t.Height = -100; },
                    {"高度", "Height", "-100", "1", "1000000"}},
        OutOfBounds{
            "NoBarHeight", [](TTxm& t) { t.Height = 0; }, {"高度", "Height", "0", "1", "1000000"}},
        OutOfBounds{
            "NegativeWidth", [](TTxm& t) { t.W = -300; }, {"宽", "W", "-300", "1", "1000000"}},
        OutOfBounds{
            "HugeHeight", [](TTxm& t) { t.H = Max32; }, {"高", "H", "2147483647", "1", "1000000"}},
        OutOfBounds{"HugeMargin",
                    [](TTxm& t) { t.W1 = Min32; },
                    {"宽边距", "W1", "-2147483648", "-1000000", "1000000"}},
        OutOfBounds{"HugeGap",
                    [](TTxm& t) { t.H2 = 1'000'001; },
                    {"高间距", "H2", "1000001", "-1000000", "1000000"}},
        OutOfBounds{"ManyRows",
                    [](TTxm& t) { t.Rows = 100'000; },
                    {"行数", "Rows", "100000", "0", "10000"}},
        OutOfBounds{
            "NegativeCols", [](TTxm& t) { t.Cols = -1; }, {"列数", "Cols", "-1", "0", "10000"}},
        OutOfBounds{"NoCopies", [](TTxm& t) { t.Num = 0; }, {"个数", "Num", "0", "1", "10000"}},
        OutOfBounds{"HugeTextGap",
                    [](TTxm& t) { t.TextJJ = Max32; },
                    {"文本间距", "TextJJ", "2147483647", "-1000000", "1000000"}},
        OutOfBounds{
            "NoFontSize", [](TTxm& t) { t.FontSize = 0; }, {"尺寸", "Size", "0", "1", "1000"}}),
    [](const testing::TestParamInfo<OutOfBounds>& info) { return info.param.Name; });

TEST(LayoutBounds, TheLimitsThemselvesCompose) {
    TTxm txm;
    txm.Type = bcCode39;
    txm.W = MaxLayoutLength;
    txm.H = 1;
    txm.W1 = -MaxLayoutLength;
    txm.H1 = MaxLayoutLength;
    txm.W2 = MaxLayoutLength;
    txm.H2 = -MaxLayoutLength;
    txm.Rows = MaxLayoutCount;
    txm.Cols = 0;
    txm.Num = MaxLayoutCount;
    txm.Height = MaxLayoutLength;
    txm.TextJJ = -MaxLayoutLength;
    txm.FontSize = MaxFontSize;
    EXPECT_NO_THROW(CheckLayoutBounds(txm));
}

TEST(LayoutBounds, ATwoDimensionalSymbolNeedsNoBarHeight) {
    TTxm txm;
    txm.Type = bcCodeQR;
    txm.Height = -5;
    EXPECT_NO_THROW(CheckLayoutBounds(txm));
    txm.Type = bcCode128A;
    EXPECT_THROW(CheckLayoutBounds(txm), ELayoutError);
}

// The barcode draws a module it does not take as the one it had: the report
// and the checks judge that one, not the number in the layout.
TEST(LayoutBounds, AModuleTheBarcodeRefusesIsJudgedAsTheModuleDrawn) {
    for (const std::int32_t module : {0, 50, 214'748'365, Max32, Min32}) {
        TTxm txm;
        txm.Type = bcCode128A;
        txm.Module = module;
        txm.W = 400;
        txm.H = 200;
        txm.Height = 70;
        txm.Cols = 1;
        txm.Rows = 1;
        FakePrinter printer;
        FakeProgress progress;
        progress.Calls = &printer.Calls;
        TBarcode barcode = NewPageBarcode();
        TCompositionReport report;
        const std::vector<std::string> list{"ABC"};
        ASSERT_TRUE(ComposePages(ComposeJob{txm, TPageMetrics{}, list}, barcode,
                                 {printer, progress, &report}))
            << module;
        CheckLayout(report);
        const TSymbolReport& symbol = report.Pages.at(0).Symbols.at(0);
        EXPECT_EQ(symbol.Module, 2) << module;
        EXPECT_EQ(symbol.QuietLeft, 20) << module;
        EXPECT_EQ(symbol.Bars.Right - symbol.Bars.Left, 2 * 68) << module;
        EXPECT_TRUE(symbol.Drawn) << module;
    }
}

}  // namespace
