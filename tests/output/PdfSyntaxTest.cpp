#include <gtest/gtest.h>

#include "output/pdf/PdfSyntax.h"

namespace {

TEST(PdfSyntax, NumbersAreWrittenShortAndExact) {
    const struct {
        double Value;
        int Decimals;
        const char* Written;
    } cases[] = {
        {0, 4, "0"},
        {-0.0, 4, "0"},
        {1500, 4, "1500"},
        {-29, 4, "-29"},
        {0.5, 4, "0.5"},
        {0.2834645669291339, 10, "0.2834645669"},
        {17.09375, 6, "17.09375"},
        {-0.00001, 4, "0"},
        {2.999999, 2, "3"},
        {1e300 * 1e300, 4, "0"},
        {0.000001, 6, "0.000001"},
        {-12.3456789, 4, "-12.3457"},
        {12345678.25, 2, "12345678.25"},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendNumber(out, c.Value, c.Decimals);
        EXPECT_EQ(out, c.Written) << c.Value;
    }
}

TEST(PdfSyntax, TextStringsHoldAnyCharacter) {
    std::string out;
    AppendTextString(out, u"A条\U0001F600");
    EXPECT_EQ(out, "<FEFF00416761D83DDE00>");
}

}  // namespace
