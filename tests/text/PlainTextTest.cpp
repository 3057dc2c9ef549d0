#include <gtest/gtest.h>

#include <string_view>

#include "text/PlainText.h"

namespace {

TEST(TrimBlanks, DropsBlanksAndControlCharactersAtBothEnds) {
    EXPECT_EQ(TrimBlanks(" \t\r\nA B\x01 "), "A B");
    EXPECT_EQ(TrimBlanks("   "), "");
    EXPECT_EQ(TrimBlanks("条码 "), "条码");
}

TEST(SameTextIgnoringCase, FoldsOnlyAsciiLetters) {
    struct Case {
        std::string_view a;
        std::string_view b;
        bool same;
    };
    const Case cases[] = {
        {"TextFont", "textfont", true},
        {"/PDF", "/pdf", true},
        {"", "", true},
        {"/p", "/pc", false},
        {"@", "`", false},  // neighbours of the letter ranges stay apart
        {"[", "{", false},
        {"条码", "条码", true},
        {"\xC3\x84", "\xC3\xA4", false},  // Ä and ä: not ASCII, compared as bytes
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameTextIgnoringCase(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
}

}  // namespace
