#include <array>
#include <string>
#include <string_view>

#include "barcode/Encoders.h"

namespace {

struct CodabarRow {
    char Character;
    std::string_view Pattern;  // bar, space, bar, space, bar, space, bar
};

constexpr std::array<CodabarRow, 20> CodabarTable{{
    {'1', "5050615"}, {'2', "5051506"}, {'3', "6150505"}, {'4', "5060515"}, {'5', "6050515"},
    {'6', "5150506"}, {'7', "5150605"}, {'8', "5160505"}, {'9', "6051505"}, {'0', "5050516"},
    {'-', "5051605"}, {'$', "5061505"}, {':', "6050606"}, {'/', "6060506"}, {'.', "6060605"},
    {'+', "5060606"}, {'A', "5061515"}, {'B', "5151506"}, {'C', "5051516"}, {'D', "5051615"},
}};
static_assert(CodabarTable.size() == 20);

constexpr std::string_view StartPattern = CodabarTable[16].Pattern;  // A
constexpr std::string_view StopPattern = CodabarTable[17].Pattern;   // B

// Data characters only: A-D are start and stop characters, and a reader
// would take one inside the text for the end of the symbol.
constexpr std::size_t DataRows = 16;

std::string_view DataPattern(char character) {
    for (std::size_t row = 0; row < DataRows; ++row) {
        if (CodabarTable[row].Character == character) return CodabarTable[row].Pattern;
    }
    ThrowBarcodeError(
        ": internal Error",
        TMessage{MessageKind::CodeBadCharacter, {"Codebar", QuotedCharacter({&character, 1}, 0)}});
}

}  // namespace

std::string EncodeCodabar(std::string_view text) {
    std::string pattern;
    pattern.reserve((text.size() + 2) * 8);
    pattern += StartPattern;
    pattern += '0';
    for (char character : text) {
        pattern += DataPattern(character);
        pattern += '0';
    }
    pattern += StopPattern;
    return pattern;
}
