#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "RecordingFakes.h"
#include "layout/Compose.h"
#include "layout/ListEntries.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// The text of every block of a page, with its block position (from 1) in a
// 2 × 3 grid of 100 × 100 blocks at the default margins and gaps.
std::vector<std::string> Blocks(const TextCanvas& page) {
    std::vector<std::string> blocks;
    for (const std::string& mark : page.Marks) {
        int x = 0, y = 0;
        char text[64] = {};
        if (std::sscanf(mark.c_str(), "text %d,%d %63[^\n]", &x, &y, text) != 3) continue;
        const int position = (y - 50) / 120 * 3 + (x - 50) / 120 + 1;
        blocks.push_back(std::to_string(position) + ":" + text);
    }
    return blocks;
}

class StartAndQuantity : public testing::Test {
protected:
    TTxm Txm;
    TBarcode Barcode = NewPageBarcode();
    FakePrinter Printer;
    FakeProgress Progress;

    StartAndQuantity() {
        Txm.Rows = 2;
        Txm.Cols = 3;
        Progress.Calls = &Printer.Calls;
    }
    void Run(const std::vector<std::string>& list, const TComposeOptions& options) {
        ComposePages(ComposeJob{Txm, TPageMetrics{}, list, options}, Barcode, {Printer, Progress});
    }
    std::vector<std::vector<std::string>> Pages() const {
        std::vector<std::vector<std::string>> pages;
        for (const TextCanvas& page : Printer.Pages) pages.push_back(Blocks(page));
        return pages;
    }
};

TEST_F(StartAndQuantity, TheFirstPageLeavesTheBlocksBeforeTheStartEmpty) {
    const std::vector<std::string> list = {"A", "B", "C", "D", "E", "F", "G", "H"};
    using Page = std::vector<std::string>;
    const struct {
        std::int64_t start;
        std::vector<Page> pages;
    } cases[] = {
        {1, {{"1:A", "2:B", "3:C", "4:D", "5:E", "6:F"}, {"1:G", "2:H"}}},
        {5, {{"5:A", "6:B"}, {"1:C", "2:D", "3:E", "4:F", "5:G", "6:H"}}},
        {6, {{"6:A"}, {"1:B", "2:C", "3:D", "4:E", "5:F", "6:G"}, {"1:H"}}},
    };
    for (const auto& [start, pages] : cases) {
        SCOPED_TRACE(start);
        Run(list, {.StartPosition = start});
        EXPECT_THAT(Pages(), ElementsAreArray(pages));
        EXPECT_EQ(Progress.Steps, 8);
        Progress.Steps = 0;
    }
}

TEST_F(StartAndQuantity, AStartBeyondThePageIsRefusedBeforeAnythingIsRecorded) {
    for (const std::int64_t start : {0, 7}) {
        try {
            Run({"A"}, {.StartPosition = start});
            ADD_FAILURE() << start << " accepted";
        } catch (const ELayoutError& error) {
            EXPECT_THAT(error.what(), HasSubstr("从第 " + std::to_string(start) + " 个开始"));
            EXPECT_THAT(error.what(), HasSubstr("6 个区块"));
        }
    }
    EXPECT_THAT(Printer.Calls, IsEmpty());
}

TEST(ListEntries, QuantitiesPerLine) {
    const struct {
        std::string line;
        std::string text;
        std::int32_t copies;  // 0: refused
    } cases[] = {
        {"A\t3", "A", 3},    {"B", "B", 1},          {"C\t0", "", 0},    {"D\tx", "", 0},
        {"E\t10000", "", 0}, {"F\t9999", "F", 9999}, {"G\t 2 ", "G", 2}, {"H\t", "", 0},
        {"I\t-1", "", 0},    {"J\tK\t2", "J\tK", 2}, {"\t4", "", 4},
    };
    for (const auto& [line, text, copies] : cases) {
        SCOPED_TRACE(line);
        const std::vector<std::string> lines = {"first", line};
        if (copies == 0) {
            try {
                ListEntries(lines, true);
                ADD_FAILURE() << "accepted";
            } catch (const EQuantityError& error) {
                EXPECT_THAT(error.what(), HasSubstr("第 2 行的数量"));
                EXPECT_THAT(error.what(), HasSubstr("1 到 9999"));
            }
        } else {
            EXPECT_THAT(ListEntries(lines, true),
                        ElementsAre(TListEntry{"first", 1}, TListEntry{text, copies}));
        }
        EXPECT_THAT(ListEntries(lines, false),
                    ElementsAre(TListEntry{"first", 1}, TListEntry{line, 1}));
    }
}

TEST_F(StartAndQuantity, CopiesOfALineFillConsecutiveBlocks) {
    Run({"A\t3", "B", "C\t4"}, {.StartPosition = 2, .PerLineQuantity = true});
    EXPECT_THAT(Pages(), ElementsAre(ElementsAre("2:A", "3:A", "4:A", "5:B", "6:C"),
                                     ElementsAre("1:C", "2:C", "3:C")));
    EXPECT_EQ(Progress.Total, 8);

    Printer.Calls.clear();
    EXPECT_THROW(Run({"A\t3", "B", "C\tx"}, {.PerLineQuantity = true}), EQuantityError);
    EXPECT_THAT(Printer.Calls, IsEmpty());
}

}  // namespace
