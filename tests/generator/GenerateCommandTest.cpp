#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "generator/GenerateCommand.h"

namespace {

struct CheckCase {
    int line;
    GeneratorFieldTexts fields;
    std::string trimmedStartCode;
    std::optional<GeneratorField> focus;
    std::string message;
};

class GeneratorCheckFailureTest : public testing::TestWithParam<CheckCase> {};

TEST_P(GeneratorCheckFailureTest, StopsAtTheFirstFailingCheck) {
    const CheckCase& c = GetParam();
    SCOPED_TRACE(testing::Message() << "case at line " << c.line);
    const GeneratorCheck check = CheckGeneratorFields(c.fields);
    EXPECT_FALSE(check.request.has_value());
    EXPECT_EQ(check.trimmedStartCode, c.trimmedStartCode);
    EXPECT_EQ(check.focus, c.focus);
    EXPECT_EQ(MessageText(check.message), c.message);
}

using F = GeneratorField;

INSTANTIATE_TEST_SUITE_P(
    Checks, GeneratorCheckFailureTest,
    testing::Values(
        CheckCase{__LINE__, {"", "1", "2", "5", 0}, "", F::StartCode, "请输入起始条形码"},
        CheckCase{__LINE__, {"   \t", "1", "2", "5", 0}, "", F::StartCode, "请输入起始条形码"},
        // The start code check comes first even when every other field is bad.
        CheckCase{__LINE__, {" ", "", "", "", 0}, "", F::StartCode, "请输入起始条形码"},
        CheckCase{
            __LINE__, {" AB12 ", "", "2", "5", 0}, "AB12", F::StartPos, "请输入正确的起始位置数"},
        CheckCase{
            __LINE__, {"AB12", "5", "2", "5", 0}, "AB12", F::StartPos, "请输入正确的起始位置数"},
        CheckCase{
            __LINE__, {"AB12", "x", "2", "5", 0}, "AB12", F::StartPos, "请输入正确的起始位置数"},
        CheckCase{__LINE__, {"AB12", "1", "", "", 0}, "AB12", F::StopPos, "请输入正确的结束位置数"},
        // One past the trimmed length fails; the blanks trimmed off do not count.
        CheckCase{
            __LINE__, {"  AB12", "1", "5", "5", 0}, "AB12", F::StopPos, "请输入正确的结束位置数"},
        CheckCase{__LINE__, {"AB12", "1", "2", "    ", 0}, "AB12", F::Quantity, "请输入正确的数量"},
        // An unfilled digit between two digits is not an integer.
        CheckCase{__LINE__,
                  {"AB12", "1", "2", " 1 2", 0},
                  "AB12",
                  std::nullopt,
                  "'1 2' is not a valid integer value"}));

TEST(CheckGeneratorFields, PassesTheTrimmedInputsOn) {
    const GeneratorCheck check = CheckGeneratorFields({" AB12 ", " 1", "4 ", "100 ", 1});
    ASSERT_TRUE(check.request.has_value()) << MessageText(check.message);
    EXPECT_EQ(check.trimmedStartCode, "AB12");
    EXPECT_EQ(check.request->startCode, "AB12");
    EXPECT_EQ(check.request->startPos, 1);
    EXPECT_EQ(check.request->stopPos, 4);  // equal to the length: accepted
    EXPECT_EQ(check.request->quantity, 100);
    EXPECT_EQ(check.request->rule, 2);
    EXPECT_FALSE(check.focus.has_value());
}

TEST(CheckGeneratorFields, LeavesOrderAndRangeOfThePositionsToTheRun) {
    const GeneratorCheck check = CheckGeneratorFields({"AB12", "0", "0", "0", -1});
    ASSERT_TRUE(check.request.has_value()) << MessageText(check.message);
    EXPECT_EQ(check.request->startPos, 0);
    EXPECT_EQ(check.request->stopPos, 0);
    EXPECT_EQ(check.request->quantity, 0);
    EXPECT_EQ(check.request->rule, 0);  // nothing selected
}

}  // namespace
