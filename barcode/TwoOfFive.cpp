#include <array>
#include <string>
#include <string_view>

#include "barcode/Encoders.h"

namespace {

// Five flags per digit, '1' wide and '0' narrow.
constexpr std::array<std::string_view, 10> TwoOfFiveTable{
    "00110",  // 0
    "10001",  // 1
    "01001",  // 2
    "11000",  // 3
    "00101",  // 4
    "10100",  // 5
    "01100",  // 6
    "00011",  // 7
    "10010",  // 8
    "01010",  // 9
};
static_assert(TwoOfFiveTable.size() == 10);

std::string_view FlagsOf(char digit) {
    return TwoOfFiveTable[static_cast<unsigned>(digit - '0')];
}

bool IsWide(char flag) {
    return flag == '1';
}

}  // namespace

std::string EncodeInterleaved25(std::string& text) {
    // An odd digit count would leave the last digit without a partner; a
    // leading zero keeps every digit in the symbol.
    if (text.size() % 2 != 0) text.insert(text.begin(), '0');
    std::string pattern = "5050";
    pattern.reserve(4 + text.size() * 5 + 3);
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const std::string_view bars = FlagsOf(text[i]);
        const std::string_view spaces = FlagsOf(text[i + 1]);
        for (std::size_t j = 0; j < 5; ++j) {
            pattern += IsWide(bars[j]) ? '6' : '5';
            pattern += IsWide(spaces[j]) ? '1' : '0';
        }
    }
    pattern += "605";
    return pattern;
}

std::string EncodeIndustrial25(std::string_view text) {
    std::string pattern = "606050";
    pattern.reserve(6 + text.size() * 10 + 6);
    for (char digit : text) {
        for (char flag : FlagsOf(digit)) pattern += IsWide(flag) ? "60" : "50";
    }
    pattern += "605060";
    return pattern;
}

std::string EncodeMatrix25(std::string_view text) {
    std::string pattern = "705050";
    pattern.reserve(6 + text.size() * 6 + 5);
    for (char digit : text) {
        const std::string_view flags = FlagsOf(digit);
        for (std::size_t j = 0; j < 5; ++j) {
            const bool bar = j % 2 == 0;
            if (bar) {
                pattern += IsWide(flags[j]) ? '6' : '5';
            } else {
                pattern += IsWide(flags[j]) ? '1' : '0';
            }
        }
        pattern += '0';
    }
    pattern += "70505";
    return pattern;
}
