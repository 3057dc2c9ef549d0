#include <array>
#include <string>
#include <string_view>

#include "barcode/Encoders.h"

namespace {

// Five bars per digit, each followed by a wide space: "5" full, "A" short.
constexpr std::array<std::string_view, 10> PostNetTable{
    "5151A1A1A1",  // 0
    "A1A1A15151",  // 1
    "A1A151A151",  // 2
    "A1A15151A1",  // 3
    "A151A1A151",  // 4
    "A151A151A1",  // 5
    "A15151A1A1",  // 6
    "51A1A1A151",  // 7
    "51A1A151A1",  // 8
    "51A151A1A1",  // 9
};
static_assert(PostNetTable.size() == 10);

}  // namespace

std::string EncodePostNet(std::string_view text) {
    std::string pattern = "51";
    pattern.reserve(2 + text.size() * 10 + 1);
    for (char digit : text) pattern += PostNetTable[static_cast<unsigned>(digit - '0')];
    pattern += '5';
    return pattern;
}
