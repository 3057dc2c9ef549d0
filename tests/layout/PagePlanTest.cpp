#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RecordingFakes.h"
#include "layout/Compose.h"
#include "layout/ListEntries.h"

namespace {

using testing::ElementsAre;

// The report of a page as readable lines: each symbol with its place.
std::vector<std::string> Described(const TReportedPage& page) {
    std::vector<std::string> lines;
    for (const TSymbolReport& s : page.Symbols)
        lines.push_back(s.Text + " line " + std::to_string(s.ListLine) + " page " +
                        std::to_string(s.Page) + " at " + std::to_string(s.Row) + "," +
                        std::to_string(s.Column) + " copy " + std::to_string(s.Copy) + " bars " +
                        std::to_string(s.Bars.Left) + "," + std::to_string(s.Bars.Top));
    for (const TOwnedBox& box : page.Texts)
        lines.push_back("text of line " + std::to_string(box.ListLine) + " at " +
                        std::to_string(box.Box.Left) + "," + std::to_string(box.Box.Top));
    for (const TOwnedBox& box : page.GridLines)
        lines.push_back("grid of line " + std::to_string(box.ListLine) + " at " +
                        std::to_string(box.Box.Left) + "," + std::to_string(box.Box.Top));
    return lines;
}

// Every page composed alone is the page that composing the whole list
// records, marks and report alike, whichever page it is asked first.
TEST(PagePlan, EachPageAloneIsThePageOfTheWholeComposition) {
    TTxm txm;
    txm.Rows = 2;
    txm.Cols = 3;
    txm.Num = 2;
    const struct {
        const char* name;
        std::vector<std::string> list;
        TComposeOptions options;
        int pages;
    } cases[] = {
        {"one page", {"A", "B"}, {}, 1},
        {"full pages", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, {}, 2},
        {"started late", {"A", "B", "C", "D", "E", "F", "G", "H"}, {.StartPosition = 6}, 3},
        {"a line's copies across three pages",
         {"A\t2", "B\t13", "C", "D\t5"},
         {.StartPosition = 4, .PerLineQuantity = true},
         4},
        {"quantities read as text", {"A\t2", "B\t13"}, {.PerLineQuantity = false}, 1},
    };
    for (const auto& [name, list, options, pages] : cases) {
        SCOPED_TRACE(name);
        TBarcode barcode = NewPageBarcode();
        FakePrinter whole;
        SilentProgress progress;
        TCompositionReport report;
        TComposeOptions gridded = options;
        gridded.ShowGrid = true;
        ComposePages(ComposeJob{txm, TPageMetrics{}, list, gridded}, barcode,
                     {whole, progress, &report});
        ASSERT_EQ(whole.PageCount(), pages);

        const TPagePlan plan(txm, TPageMetrics{}, list, gridded);
        ASSERT_EQ(plan.PageCount(), pages);
        // Backwards, so that no page leans on the one drawn before it.
        for (int page = pages; page >= 1; --page) {
            SCOPED_TRACE(page);
            TBarcode fresh = NewPageBarcode();
            FakePrinter alone;
            TReportedPage reported;
            ComposePage(plan, page, fresh, alone, &reported);
            EXPECT_THAT(alone.Calls, ElementsAre("BeginDoc", "EndDoc"));
            EXPECT_EQ(alone.Title, whole.Title);
            ASSERT_EQ(alone.PageCount(), 1);
            const TextCanvas& expected = whole.Pages[static_cast<std::size_t>(page - 1)];
            EXPECT_EQ(alone.Pages[0].Marks, expected.Marks);
            EXPECT_EQ(alone.Pages[0].TextFonts.size(), expected.TextFonts.size());
            EXPECT_EQ(Described(reported),
                      Described(report.Pages[static_cast<std::size_t>(page - 1)]));
        }
    }
}

TEST(PagePlan, CountsPagesAndRefusesAsCompositionDoes) {
    TTxm txm;
    txm.Rows = 2;
    txm.Cols = 3;
    const std::vector<std::string> list(12, "A");
    EXPECT_EQ(TPagePlan(txm, TPageMetrics{}, list).PageCount(), 2);
    EXPECT_EQ(TPagePlan(txm, TPageMetrics{}, list, {.StartPosition = 2}).PageCount(), 3);
    EXPECT_EQ(TPagePlan(txm, TPageMetrics{}, list, {.StartPosition = 6}).PageCount(), 3);
    EXPECT_EQ(TPagePlan(txm, TPageMetrics{}, {}).PageCount(), 0);
    EXPECT_THROW(TPagePlan(txm, TPageMetrics{}, list, {.StartPosition = 7}), ELayoutError);
    EXPECT_THROW(TPagePlan(txm, TPageMetrics{}, {"A\tx"}, {.PerLineQuantity = true}),
                 EQuantityError);
}

}  // namespace
