#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/Generator.h"
#include "text/IntegerText.h"

namespace {

enum Rule { Increase = 1, Decrease = 2, Unchanged = 3 };

struct RunCase {
    int line;
    std::string startCode;
    int startPos;
    int stopPos;
    int rule;
    int quantity;
    std::vector<std::string> lines;
    std::string next;
};

const std::string kSixteenZeros(16, '0');

class GenerateSequenceTest : public testing::TestWithParam<RunCase> {};

TEST_P(GenerateSequenceTest, AppendsTheRunAndLeavesTheNextCode) {
    const RunCase& c = GetParam();
    SCOPED_TRACE(testing::Message() << "case at line " << c.line);
    const SequenceRun run =
        GenerateSequence(c.startCode, c.startPos, c.stopPos, c.quantity, c.rule);
    EXPECT_EQ(run.lines, c.lines);
    EXPECT_EQ(run.next, c.next);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GenerateSequenceTest,
    testing::Values(
        RunCase{__LINE__,
                "ABC0099X",
                2,
                4,
                Increase,
                3,
                {"ABC0099X", "ABC0100X", "ABC0101X"},
                "ABC0102X"},
        RunCase{__LINE__, "ABC0099X", 2, 3, Increase, 2, {"ABC0099X", "ABC00100X"}, "ABC00101X"},
        RunCase{__LINE__,
                "N005",
                1,
                3,
                Decrease,
                7,
                {"N005", "N004", "N003", "N002", "N001", "N000", "N0-1"},
                "N0-2"},
        RunCase{
            __LINE__, "SN-0001", 1, 4, Unchanged, 3, {"SN-0001", "SN-0001", "SN-0001"}, "SN-0001"},
        RunCase{__LINE__, "X9", 1, 1, Increase, 2, {"X9", "X10"}, "X11"},
        RunCase{__LINE__, "B 12", 1, 3, Increase, 2, {"B012", "B013"}, "B014"},
        RunCase{__LINE__, "AB12", 0, 2, Increase, 2, {"AB012", "AB013"}, "AB014"},
        RunCase{__LINE__,
                "A" + std::string(20, '0') + "5Z",
                2,
                22,
                Increase,
                2,
                {"A" + kSixteenZeros + "5Z", "A" + kSixteenZeros + "6Z"},
                "A" + kSixteenZeros + "7Z"},
        // The stop position equal to the length: the prefix is empty.
        RunCase{__LINE__, "0041", 1, 4, Increase, 1, {"0041"}, "0042"},
        // Any rule other than 1 to 3, 0 (nothing selected) included, counts up.
        RunCase{__LINE__, "A1", 1, 1, 0, 2, {"A1", "A2"}, "A3"},
        RunCase{__LINE__, "A1", 1, 1, 9, 1, {"A1"}, "A2"},
        // Hexadecimal counters are read as numbers and written in decimal.
        RunCase{__LINE__, "$10", 1, 3, Increase, 1, {"016"}, "017"},
        // A counter at the edge of the 32-bit range goes on instead of wrapping.
        RunCase{
            __LINE__, "2147483647", 1, 10, Increase, 2, {"2147483647", "2147483648"}, "2147483649"},
        RunCase{__LINE__, "-2147483648", 1, 11, Decrease, 1, {"-2147483648"}, "-2147483649"}));

TEST(GenerateSequence, AQuantityBelowOneDoesNothingEvenWithABadCounter) {
    for (int quantity : {0, -5}) {
        const SequenceRun run = GenerateSequence("ABC001", 1, 4, quantity, Increase);
        EXPECT_TRUE(run.lines.empty());
        EXPECT_EQ(run.next, "ABC001");
    }
}

TEST(GenerateSequence, ACounterThatIsNotAnIntegerFailsWithTheConversionMessage) {
    struct FailCase {
        std::string startCode;
        int startPos;
        int stopPos;
        std::string message;
    };
    const FailCase cases[] = {
        {"ABC001", 1, 4, "'C001' is not a valid integer value"},
        {"ABC", 0, 0, "'' is not a valid integer value"},                       // first start
        {"ABC123", 3, 2, "'' is not a valid integer value"},                    // start after stop
        {"A99999999999", 1, 11, "'99999999999' is not a valid integer value"},  // overflow
    };
    for (const FailCase& c : cases) {
        try {
            GenerateSequence(c.startCode, c.startPos, c.stopPos, 3, Increase);
            ADD_FAILURE() << "no error for " << c.startCode;
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

TEST(SubText, FollowsTheOneBasedCutRule) {
    EXPECT_EQ(SubText("ABCDE", 2, 3), "BCD");
    EXPECT_EQ(SubText("ABCDE", 0, 2), "AB");  // index below 1 counts as 1, count kept
    EXPECT_EQ(SubText("ABCDE", -7, 2), "AB");
    EXPECT_EQ(SubText("ABCDE", 4, 99), "DE");  // stops at the end
    EXPECT_EQ(SubText("ABCDE", 6, 1), "");     // past the end
    EXPECT_EQ(SubText("ABCDE", 2, -1), "");    // negative count
    EXPECT_EQ(SubText("ABCDE", 2, 0), "");
}

TEST(CutStartCode, AStopPositionBeyondTheCodeCountsFromItsStart) {
    const CounterCut cut = CutStartCode("123", 1, 5);
    EXPECT_EQ(cut.prefix, "");
    EXPECT_EQ(cut.counterText, "123");
    EXPECT_EQ(cut.suffix, "");
    EXPECT_EQ(FormatCounter(cut, 7), "00007");
}

TEST(FormatCounter, PadsANegativeValueOutsideItsSign) {
    const CounterCut cut{"P", "", "S", 4};
    EXPECT_EQ(FormatCounter(cut, -1), "P00-1S");
    EXPECT_EQ(FormatCounter(cut, 12345), "P12345S");
    EXPECT_EQ(FormatCounter(CounterCut{"", "", "", 40}, 1), kSixteenZeros + "1");
}

}  // namespace
