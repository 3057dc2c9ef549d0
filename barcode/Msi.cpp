#include <array>
#include <string>
#include <string_view>

#include "barcode/Encoders.h"

namespace {

// Four bits per digit, most significant first: 0 is "51", 1 is "60".
constexpr std::array<std::string_view, 10> MSITable{
    "51515151",  // 0
    "51515160",  // 1
    "51516051",  // 2
    "51516060",  // 3
    "51605151",  // 4
    "51605160",  // 5
    "51606051",  // 6
    "51606060",  // 7
    "60515151",  // 8
    "60515160",  // 9
};
static_assert(MSITable.size() == 10);

// MSI Mod 10: counted from the right, odd positions are doubled and their
// digit sums taken, even positions are added as they are.
int MsiCheckDigit(std::string_view text) {
    int sum = 0;
    bool odd = true;
    for (auto it = text.rbegin(); it != text.rend(); ++it, odd = !odd) {
        const int digit = *it - '0';
        sum += odd ? DigitSum(2 * digit) : digit;
        sum %= 10;
    }
    return sum == 0 ? 0 : 10 - sum;
}

}  // namespace

std::string EncodeMSI(std::string_view text) {
    std::string pattern = "60";
    pattern.reserve(2 + (text.size() + 1) * 8 + 3);
    for (char digit : text) pattern += MSITable[static_cast<unsigned>(digit - '0')];
    pattern += MSITable[static_cast<unsigned>(MsiCheckDigit(text))];
    pattern += "515";
    return pattern;
}
