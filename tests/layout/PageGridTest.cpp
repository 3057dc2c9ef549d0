#include <gtest/gtest.h>

#include <limits>

#include "layout/PageGrid.h"

namespace {

TEST(PageGrid, DefaultLayoutOnTheNoPrinterPageHoldsSevenByEleven) {
    const TTxm txm;
    const TPrintArea area = PrintArea(TPageMetrics{}, txm);
    EXPECT_EQ(area, (TPrintArea{50, 50, 950, 1450}));
    const TPageGrid grid = PlanPageGrid(txm, area);
    EXPECT_EQ(grid.Cols, 7);   // (900 + 20) div 120
    EXPECT_EQ(grid.Rows, 11);  // (1400 + 20) div 120
    EXPECT_EQ(BlockRect(grid, 1, 1), (TRect{50, 50, 150, 150}));
    EXPECT_EQ(BlockRect(grid, 11, 7), (TRect{770, 1250, 870, 1350}));
}

TEST(PageGrid, PageResolutionIsTheSmallerOfTheTwo) {
    EXPECT_EQ(PageResolution(TPageMetrics{}), 254);
    EXPECT_EQ(PageResolution(TPageMetrics{4960, 7016, 600, 1200}), 600);
    EXPECT_EQ(PageResolution(TPageMetrics{4960, 7016, 1200, 300}), 300);
}

TEST(PageGrid, GivenRowsAreUsedEvenPastThePageEdge) {
    TTxm txm;
    txm.Rows = 20;
    const TPageGrid grid = PlanPageGrid(txm, PrintArea(TPageMetrics{}, txm));
    EXPECT_EQ(grid.Rows, 20);
    EXPECT_EQ(BlockRect(grid, 20, 1).Top, 2330);
}

TEST(PageGrid, SlicesTruncateAndLeaveTheRemainderAtTheBottom) {
    EXPECT_EQ(SliceHeight(TRect{0, 0, 100, 100}, 3), 33);
    EXPECT_EQ(SliceHeight(TRect{0, 0, 100, 100}, 1), 100);
    EXPECT_EQ(SliceHeight(TRect{0, 0, 100, -100}, 3), -33);
}

struct UnusableLayout {
    const char* Name;
    void (*Change)(TTxm&);
};

class PageGridRefuses : public testing::TestWithParam<UnusableLayout> {};

TEST_P(PageGridRefuses, WithAMessageForTheUser) {
    TTxm txm;
    GetParam().Change(txm);
    try {
        PlanPageGrid(txm, PrintArea(TPageMetrics{}, txm));
        FAIL() << "no error";
    } catch (const ELayoutError& error) {
        EXPECT_GT(std::string(error.what()).size(), 10u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PageGridRefuses,
    testing::Values(UnusableLayout{"AutomaticRowsWithNoPitch",
                                   [](TTxm& t) {
                                       t.H = 20;
                                       t.H2 = -20;
                                   }},
                    UnusableLayout{"AutomaticColsWithNoPitch",
                                   [](TTxm& t) {
                                       t.W = 0;
                                       t.W2 = 0;
                                   }},
                    UnusableLayout{"NegativeRows", [](TTxm& t) { t.Rows = -1; }},
                    UnusableLayout{"NegativeCols", [](TTxm& t) { t.Cols = -3; }},
                    UnusableLayout{"BlockTallerThanThePage", [](TTxm& t) { t.H = 1500; }},
                    UnusableLayout{"BlockWiderThanThePage", [](TTxm& t) { t.W = 901; }},
                    UnusableLayout{"NoCopies", [](TTxm& t) { t.Num = 0; }},
                    UnusableLayout{"NegativeCopies", [](TTxm& t) { t.Num = -2; }}),
    [](const testing::TestParamInfo<UnusableLayout>& info) { return info.param.Name; });

TEST(PageGrid, AGivenCountNeedsNoPitch) {
    TTxm txm;
    txm.W = 0;
    txm.W2 = 0;
    txm.Cols = 3;
    EXPECT_EQ(PlanPageGrid(txm, PrintArea(TPageMetrics{}, txm)).Cols, 3);
}

TEST(PageGrid, ExtentBeyondTheDotPlaneIsRefusedOnlyWhenEntriesReachIt) {
    TTxm txm;
    txm.Rows = 1;
    txm.Cols = 1000;
    txm.W = 10'000'000;
    const TPageGrid grid = PlanPageGrid(txm, PrintArea(TPageMetrics{}, txm));
    EXPECT_NO_THROW(CheckGridExtent(grid, 200));  // the 200th block ends near 2e9
    EXPECT_THROW(CheckGridExtent(grid, 300), ELayoutError);

    txm.W = std::numeric_limits<std::int32_t>::max();
    txm.W1 = std::numeric_limits<std::int32_t>::max();
    const TPageGrid huge = PlanPageGrid(txm, PrintArea(TPageMetrics{}, txm));
    EXPECT_THROW(CheckGridExtent(huge, 1), ELayoutError);
}

}  // namespace
