#include <gtest/gtest.h>

#include <string>

#include "files/TextEncoding.h"

namespace {

TEST(IsValidUtf8, AcceptsOnlyWellFormedSequences) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"plain ASCII", true},
        {"条码", true},
        {"\xF0\x9F\x98\x80", true},   // U+1F600
        {"\xEF\xBB\xBF", true},       // byte-order mark
        {"\xCC\xF5", false},          // GB18030 "条"
        {"\xC0\xAF", false},          // overlong "/"
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE6\x9D", false},          // cut short
        {"\x80", false},              // lone continuation
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(DecodeFileText, KeepsUtf8AndConvertsEverythingElseFromGb18030) {
    EXPECT_EQ(DecodeFileText("条码\r\n"), "条码\r\n");
    EXPECT_EQ(DecodeFileText("\xCC\xF5\xC2\xEB A\xA2\xE3"), "条码 A€");
    // 0xFF is no GB18030 byte either: it becomes U+FFFD and the rest is kept.
    EXPECT_EQ(DecodeFileText("A\xFF\xCC\xF5"), "A\xEF\xBF\xBD条");
    EXPECT_EQ(DecodeFileText("\xCC"), "\xEF\xBF\xBD");
}

TEST(DecodeListText, ReadsUtf16AfterItsMarkAndDropsAUtf8Mark) {
    using namespace std::string_literals;
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\xFF\xFE"
         "A\0\n\0\x61\x67\x01\x78"s,
         "A\n条码"},
        {"\xFE\xFF"
         "\0A\0\n\x67\x61\x78\x01"s,
         "A\n条码"},
        {"\xFF\xFE"s, ""},
        // A pair of surrogates is one character; a lone one, or an odd last
        // byte, is U+FFFD and the text goes on.
        {"\xFF\xFE"
         "\x3D\xD8\x00\xDE"s,
         "\xF0\x9F\x98\x80"},
        {"\xFF\xFE"
         "\x3D\xD8"
         "B\0"s,
         "\xEF\xBF\xBD"
         "B"},
        {"\xFE\xFF"
         "\0A\0"s,
         "A\xEF\xBF\xBD"},
        // After a UTF-8 mark, or without any mark, as every other file.
        {"\xEF\xBB\xBF"
         "A\r\n"s,
         "A\r\n"},
        {"\xEF\xBB\xBF\xCC\xF5"s, "条"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "A"s,
         "\xEF\xBB\xBF"
         "A"},
        {"A\xFF\xFE"s, "A\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"A\0B"s, "A\0B"s},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeListText(c.bytes), c.text) << c.bytes;
}

}  // namespace
