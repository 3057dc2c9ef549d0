#include <gtest/gtest.h>

#include "files/ListFile.h"
#include "layout/ListCount.h"
#include "layout/ListEntries.h"

namespace {

struct CountCase {
    const char* Text;
    bool PerLineQuantity;
    TListCount Expected;
};

class ListCountCases : public testing::TestWithParam<CountCase> {};

TEST_P(ListCountCases, CountsCodesLabelsAndBadLines) {
    const CountCase& c = GetParam();
    EXPECT_EQ(CountList(c.Text, c.PerLineQuantity), c.Expected) << c.Text;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListCountCases,
    testing::Values(CountCase{"", false, {0, 0, 0}}, CountCase{"\n\n\r\n", false, {0, 0, 0}},
                    CountCase{"A\nB", false, {2, 2, 0}},
                    // Empty lines between codes fill a label each; those at
                    // the end are none.
                    CountCase{"A\n\n\nB\n\n", false, {2, 4, 0}},
                    CountCase{"A\r\nB\rC\n", false, {3, 3, 0}},
                    // Without per-line quantities a tab is part of the code.
                    CountCase{"A\t3\nB", false, {2, 2, 0}},
                    CountCase{"A\t3\nB\t 12 \nC", true, {3, 16, 0}},
                    CountCase{"A\tB\t2", true, {1, 2, 0}},
                    CountCase{"A\t0\nB\tx\nC\t10000\nD\t9999", true, {4, 10002, 3}},
                    CountCase{"\t4\nA", true, {1, 5, 0}}));

// The count agrees with what the composer reads from the same text.
TEST(ListCount, AgreesWithTheComposersReading) {
    std::string text;
    for (int i = 0; i < 500; ++i) {
        text += "C" + std::to_string(i);
        if (i % 3 == 0) text += "\t" + std::to_string(i % 7 + 1);
        text += i % 11 == 0 ? "\r\n\n" : "\n";
    }
    text += "\n\n";
    const std::vector<std::string> lines = ListLines(text);
    std::int64_t labels = 0;
    std::int64_t codes = 0;
    for (const TListEntry& entry : ListEntries(lines, true)) {
        labels += entry.Copies;
        codes += !entry.Text.empty();
    }
    EXPECT_EQ(CountList(text, true), (TListCount{codes, labels, 0}));
}

}  // namespace
