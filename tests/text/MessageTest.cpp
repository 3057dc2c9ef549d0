#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/IntegerText.h"
#include "text/Message.h"

namespace {

struct FillCase {
    std::string format;
    std::vector<std::string> args;
    std::string text;
};

class FillArgumentsTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillArgumentsTest, ReplacesEachPlaceholderOnce) {
    const FillCase& c = GetParam();
    EXPECT_EQ(FillArguments(c.format, c.args), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, FillArgumentsTest,
    testing::Values(FillCase{"从第 %1 个开始不在一页的 %2 个区块之内",
                             {"9", "8"},
                             "从第 9 个开始不在一页的 8 个区块之内"},
                    // A translation may put the arguments in another order.
                    FillCase{"%2 blocks, start %1", {"9", "8"}, "8 blocks, start 9"},
                    // An argument is never read as a format: a file name may hold "%2".
                    FillCase{
                        "Cannot open file %1 (%2)", {"a%2b", "x"}, "Cannot open file a%2b (x)"},
                    FillCase{"%1%1", {"ab"}, "abab"},
                    // Without its argument a placeholder stays; "%" alone and "%0" too.
                    FillCase{"%1 and %3", {"one"}, "one and %3"},
                    FillCase{"100% %0", {"x"}, "100% %0"},
                    FillCase{"ends with %", {"x"}, "ends with %"}));

TEST(MessageErrorTest, CarriesTheKindAndArgumentsBesideItsText) {
    try {
        IntegerOrThrow("12a");
        FAIL() << "no error";
    } catch (const EMessageError& error) {
        EXPECT_EQ(error.Message(), (TMessage{MessageKind::NotAnInteger, {"12a"}}));
        EXPECT_STREQ(error.what(), "'12a' is not a valid integer value");
    }
}

}  // namespace
