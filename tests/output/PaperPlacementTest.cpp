#include <gtest/gtest.h>

#include "output/page/PaperPlacement.h"

namespace {

TEST(PaperPlacement, ThePrintableAreaMovesInsideToWholeDots) {
    const struct {
        const char* Case;
        double Left, Top, Right, Bottom;  // printable area on Letter, points
        int ResolutionX, ResolutionY;
        TPaperPlacement Placement;
        int PageWidth, PageHeight;
    } rows[] = {
        // The Generic PostScript margins: whole dots at 300 and 600.
        {"300", 18, 36, 594, 756, 300, 300, {612, 792, 75, 150}, 2400, 3000},
        {"600", 18, 36, 594, 756, 600, 600, {612, 792, 150, 300}, 4800, 6000},
        {"1200x600", 18, 36, 594, 756, 1200, 600, {612, 792, 300, 300}, 9600, 6000},
        // 12.3 pt is 102.5 dots at 600: the page starts on dot 103, and the
        // right edge at 4997.5 dots ends it on dot 4997.
        {"half dots", 12.3, 12.3, 599.7, 779.7, 600, 600, {612, 792, 103, 103}, 4894, 6394},
        // Points written with few decimals still count as whole dots.
        {"rounded points", 14.17, 14.17, 597.83, 777.83, 254, 254, {612, 792, 50, 50}, 2059, 2694},
        {"no margins", 0, 0, 612, 792, 300, 300, {612, 792, 0, 0}, 2550, 3300},
    };
    for (const auto& row : rows) {
        TPageMetrics metrics{0, 0, row.ResolutionX, row.ResolutionY};
        EXPECT_EQ(PlaceOnDots(612, 792, row.Left, row.Top, row.Right, row.Bottom, metrics),
                  row.Placement)
            << row.Case;
        EXPECT_EQ(metrics.PageWidth, row.PageWidth) << row.Case;
        EXPECT_EQ(metrics.PageHeight, row.PageHeight) << row.Case;
        // The whole Letter sheet, whatever its margins.
        EXPECT_EQ(metrics.PaperWidth, 612 * row.ResolutionX / 72) << row.Case;
        EXPECT_EQ(metrics.PaperHeight, 792 * row.ResolutionY / 72) << row.Case;
    }
}

TEST(PaperPlacement, WithoutAPrinterThePageIsTheSheet) {
    EXPECT_EQ(PageAsPaper(TPageMetrics{}),
              (TPaperPlacement{1000 * 72 / 254.0, 1500 * 72 / 254.0, 0, 0}));
}

}  // namespace
