#include "barcode/FullAscii.h"

#include <array>

namespace {

constexpr int NoShift = -1;
constexpr int Dollar = 0;
constexpr int Percent = 1;
constexpr int Slash = 2;
constexpr int Plus = 3;

// Codes First..Last map to the shift character followed by FirstLetter,
// FirstLetter + 1, ... or, without a shift, to themselves.
struct Range {
    int First;
    int Last;
    int ShiftIndex;
    char FirstLetter;
};

constexpr std::array<Range, 14> FullAsciiTable{{
    {0, 0, Percent, 'U'},      // NUL
    {1, 26, Dollar, 'A'},      // control characters
    {27, 31, Percent, 'A'},    // control characters
    {32, 32, NoShift, ' '},    // space
    {33, 47, Slash, 'A'},      // ! to /
    {48, 57, NoShift, '0'},    // 0-9
    {58, 58, Slash, 'Z'},      // :
    {59, 63, Percent, 'F'},    // ; to ?
    {64, 64, Percent, 'V'},    // @
    {65, 90, NoShift, 'A'},    // A-Z
    {91, 95, Percent, 'K'},    // [ to _
    {96, 96, Percent, 'W'},    // `
    {97, 122, Plus, 'A'},      // a-z
    {123, 127, Percent, 'P'},  // { to DEL
}};
static_assert(FullAsciiTable.size() == 14);

}  // namespace

bool ExpandFullAscii(std::string_view text, const TShiftCharacters& shifts, std::string& expanded) {
    expanded.reserve(expanded.size() + text.size() * 2);
    for (char character : text) {
        const int code = static_cast<unsigned char>(character);
        if (code > 127) return false;
        for (const Range& range : FullAsciiTable) {
            if (code < range.First || code > range.Last) continue;
            if (range.ShiftIndex != NoShift) expanded += shifts[range.ShiftIndex];
            expanded += static_cast<char>(range.FirstLetter + (code - range.First));
            break;
        }
    }
    return true;
}

std::size_t FirstBeyondAscii(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
    return i;
}
