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

}  // namespace
