#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/IntegerText.h"

namespace {

struct ParseCase {
    std::string text;
    std::optional<std::int32_t> value;
};

class ParseIntegerTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseIntegerTest, ReadsTheWholeTextOrNothing) {
    const ParseCase& c = GetParam();
    EXPECT_EQ(ParseInteger(c.text), c.value) << "text: [" << c.text << "]";
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseIntegerTest,
    testing::Values(
        ParseCase{"7", 7}, ParseCase{" 7", 7}, ParseCase{"\t 7", 7}, ParseCase{"7 ", std::nullopt},
        ParseCase{"-3", -3}, ParseCase{"+3", 3}, ParseCase{"-0", 0}, ParseCase{"0099", 99},
        ParseCase{"000000000000000000000000000005", 5}, ParseCase{"7.5", std::nullopt},
        ParseCase{"abc", std::nullopt}, ParseCase{"", std::nullopt}, ParseCase{" ", std::nullopt},
        ParseCase{"-", std::nullopt}, ParseCase{"1 2", std::nullopt},
        ParseCase{"--1", std::nullopt}, ParseCase{"2147483647", 2147483647},
        ParseCase{"2147483648", std::nullopt}, ParseCase{"-2147483648", INT32_MIN},
        ParseCase{"-2147483649", std::nullopt}, ParseCase{"99999999999999999999", std::nullopt},
        ParseCase{"$1F", 31}, ParseCase{"$ff", 255}, ParseCase{"x10", 16}, ParseCase{"X10", 16},
        ParseCase{"0x10", 16}, ParseCase{"0X7fffffff", 2147483647},
        ParseCase{"$80000000", std::nullopt}, ParseCase{"$FFFFFFFF", std::nullopt},
        ParseCase{"$", std::nullopt}, ParseCase{"0x", std::nullopt}, ParseCase{"$1G", std::nullopt},
        ParseCase{"0x 1", std::nullopt}, ParseCase{"12a", std::nullopt},
        ParseCase{std::string("1\0", 2), std::nullopt}));

TEST(IntegerOrThrow, NamesTheTextInTheConversionMessage) {
    EXPECT_EQ(IntegerOrThrow(" -12"), -12);
    try {
        IntegerOrThrow("C001");
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'C001' is not a valid integer value");
    }
    EXPECT_THROW(IntegerOrThrow(""), EConvertError);
}

TEST(FieldToInt, UnreadableOrEmptyTextCountsAsZero) {
    EXPECT_EQ(FieldToInt(" 7"), 7);
    EXPECT_EQ(FieldToInt("-3"), -3);
    EXPECT_EQ(FieldToInt("$10"), 16);
    for (const char* text : {"7 ", "7.5", "abc", "2147483648", "", "   ", "\t"}) {
        EXPECT_EQ(FieldToInt(text), 0) << "text: [" << text << "]";
    }
}

}  // namespace
