#include <array>
#include <string>
#include <string_view>

#include "barcode/Encoders.h"
#include "barcode/FullAscii.h"

namespace {

struct Code39Row {
    char Character;
    std::string_view Pattern;  // nine elements, three of them wide
    int CheckValue;
};

constexpr std::array<Code39Row, 44> Code39Table{{
    {'0', "505160605", 0},  {'1', "605150506", 1},  {'2', "506150506", 2},  {'3', "606150505", 3},
    {'4', "505160506", 4},  {'5', "605160505", 5},  {'6', "506160505", 6},  {'7', "505150606", 7},
    {'8', "605150605", 8},  {'9', "506150605", 9},  {'A', "605051506", 10}, {'B', "506051506", 11},
    {'C', "606051505", 12}, {'D', "505061506", 13}, {'E', "605061505", 14}, {'F', "506061505", 15},
    {'G', "505051606", 16}, {'H', "605051605", 17}, {'I', "506051605", 18}, {'J', "505061605", 19},
    {'K', "605050516", 20}, {'L', "506050516", 21}, {'M', "606050515", 22}, {'N', "505060516", 23},
    {'O', "605060515", 24}, {'P', "506060515", 25}, {'Q', "505050616", 26}, {'R', "605050615", 27},
    {'S', "506050615", 28}, {'T', "505060615", 29}, {'U', "615050506", 30}, {'V', "516050506", 31},
    {'W', "616050505", 32}, {'X', "515060506", 33}, {'Y', "615060505", 34}, {'Z', "516060505", 35},
    {'-', "515050606", 36}, {'.', "615050605", 37}, {' ', "516050605", 38}, {'*', "515060605", 0},
    {'$', "515151505", 39}, {'/', "515150515", 40}, {'+', "515051515", 41}, {'%', "505151515", 42},
}};
static_assert(Code39Table.size() == 44);

constexpr std::size_t StartStopRow = 39;  // '*'
static_assert(Code39Table[StartStopRow].Character == '*');

// Row of each character that may stand in the data; '*' may not, a reader
// would take it for the end of the symbol.
constexpr std::array<int, 256> MakeDataRows() {
    std::array<int, 256> rows{};
    rows.fill(-1);
    for (std::size_t row = 0; row < Code39Table.size(); ++row) {
        if (row == StartStopRow) continue;
        rows[static_cast<unsigned char>(Code39Table[row].Character)] = static_cast<int>(row);
    }
    return rows;
}
constexpr std::array<int, 256> DataRows = MakeDataRows();

int DataRow(char character) {
    return DataRows[static_cast<unsigned char>(character)];
}

// Check values 0-38 sit in the rows of the same number, 39-42 one row later
// (behind '*').
std::size_t RowOfCheckValue(int value) {
    return static_cast<std::size_t>(value <= 38 ? value : value + 1);
}

// data holds table characters only.
std::string EncodeChecked(std::string_view data, bool checksum) {
    std::string pattern;
    pattern.reserve((data.size() + 3) * 10);
    pattern += Code39Table[StartStopRow].Pattern;
    pattern += '0';
    int sum = 0;
    for (char character : data) {
        const Code39Row& row = Code39Table[static_cast<std::size_t>(DataRow(character))];
        pattern += row.Pattern;
        pattern += '0';
        sum += row.CheckValue;
    }
    if (checksum) {
        pattern += Code39Table[RowOfCheckValue(sum % 43)].Pattern;
        pattern += '0';
    }
    pattern += Code39Table[StartStopRow].Pattern;
    return pattern;
}

}  // namespace

std::string EncodeCode39(std::string_view text, bool checksum) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (DataRow(text[i]) < 0) ThrowBadData("Code39", text, i);
    }
    return EncodeChecked(text, checksum);
}

std::string EncodeCode39Ext(std::string_view text, bool checksum) {
    std::string expanded;
    if (!ExpandFullAscii(text, Code39Shifts, expanded))
        ThrowBadData("Code39", text, FirstBeyondAscii(text));
    return EncodeChecked(expanded, checksum);
}
