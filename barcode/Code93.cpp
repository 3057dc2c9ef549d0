#include <array>
#include <string>
#include <string_view>

#include "barcode/Encoders.h"
#include "barcode/FullAscii.h"

namespace {

struct Code93Row {
    char Character;
    std::string_view Modules;
};

// "[", "]", "{" and "}" stand for the shift characters ($), (%), (/), (+).
constexpr std::array<Code93Row, 47> Code93Table{{
    {'0', "131112"}, {'1', "111213"}, {'2', "111312"}, {'3', "111411"}, {'4', "121113"},
    {'5', "121212"}, {'6', "121311"}, {'7', "111114"}, {'8', "131211"}, {'9', "141111"},
    {'A', "211113"}, {'B', "211212"}, {'C', "211311"}, {'D', "221112"}, {'E', "221211"},
    {'F', "231111"}, {'G', "112113"}, {'H', "112212"}, {'I', "112311"}, {'J', "122112"},
    {'K', "132111"}, {'L', "111123"}, {'M', "111222"}, {'N', "111321"}, {'O', "121122"},
    {'P', "131121"}, {'Q', "212112"}, {'R', "212211"}, {'S', "211122"}, {'T', "211221"},
    {'U', "221121"}, {'V', "222111"}, {'W', "112122"}, {'X', "112221"}, {'Y', "122121"},
    {'Z', "123111"}, {'-', "121131"}, {'.', "311112"}, {' ', "311211"}, {'$', "321111"},
    {'/', "112131"}, {'+', "113121"}, {'%', "211131"}, {'[', "121221"}, {']', "312111"},
    {'{', "311121"}, {'}', "122211"},
}};
static_assert(Code93Table.size() == 47);

constexpr std::size_t FirstShiftValue = 43;
static_assert(Code93Table[FirstShiftValue].Character == '[');

constexpr std::string_view Start = "111141";
constexpr std::string_view Stop = "1111411";  // stop character with its closing bar

constexpr std::array<int, 256> MakeValues() {
    std::array<int, 256> values{};
    values.fill(-1);
    for (std::size_t value = 0; value < Code93Table.size(); ++value) {
        values[static_cast<unsigned char>(Code93Table[value].Character)] = static_cast<int>(value);
    }
    return values;
}
constexpr std::array<int, 256> Values = MakeValues();

int ValueOf(char character) {
    return Values[static_cast<unsigned char>(character)];
}

// symbols holds table characters only, shift characters included.
std::string EncodeSymbols(std::string_view symbols) {
    std::string pattern;
    pattern.reserve((symbols.size() + 3) * 6 + 7);
    AppendModules(pattern, Start);
    for (char character : symbols) {
        AppendModules(pattern, Code93Table[static_cast<std::size_t>(ValueOf(character))].Modules);
    }
    // Two check characters over the values from the last to the first; the
    // weights of the first run 1..20, those of the second 2..15 (then 1..15)
    // and the second also counts the first check character with weight 1.
    int checkC = 0;
    int checkK = 0;
    int weightC = 1;
    int weightK = 2;
    for (auto it = symbols.rbegin(); it != symbols.rend(); ++it) {
        const int value = ValueOf(*it);
        checkC = (checkC + value * weightC) % 47;
        checkK = (checkK + value * weightK) % 47;
        weightC = weightC % 20 + 1;
        weightK = weightK % 15 + 1;
    }
    checkK = (checkK + checkC) % 47;
    AppendModules(pattern, Code93Table[static_cast<std::size_t>(checkC)].Modules);
    AppendModules(pattern, Code93Table[static_cast<std::size_t>(checkK)].Modules);
    AppendModules(pattern, Stop);
    return pattern;
}

}  // namespace

std::string EncodeCode93(std::string_view text) {
    // A shift character in the data would make a reader merge it with the
    // next character; only the extended encoder may place them.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int value = ValueOf(text[i]);
        if (value < 0 || value >= static_cast<int>(FirstShiftValue))
            ThrowBadData("Code93", text, i);
    }
    return EncodeSymbols(text);
}

std::string EncodeCode93Ext(std::string_view text) {
    std::string expanded;
    if (!ExpandFullAscii(text, Code93Shifts, expanded))
        ThrowBadData("Code93", text, FirstBeyondAscii(text));
    return EncodeSymbols(expanded);
}
