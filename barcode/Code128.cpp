#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "barcode/Encoders.h"

namespace {

// Module strings of the symbol values 0-102; set A holds characters 32-95 at
// values 0-63, set B characters 32-126 at 0-94, set C the pairs 00-99.
constexpr std::array<std::string_view, 103> Code128Table{
    "212222", "222122", "222221", "121223", "121322",  //   0-  4
    "131222", "122213", "122312", "132212", "221213",  //   5-  9
    "221312", "231212", "112232", "122132", "122231",  //  10- 14
    "113222", "123122", "123221", "223211", "221132",  //  15- 19
    "221231", "213212", "223112", "312131", "311222",  //  20- 24
    "321122", "321221", "312212", "322112", "322211",  //  25- 29
    "212123", "212321", "232121", "111323", "131123",  //  30- 34
    "131321", "112313", "132113", "132311", "211313",  //  35- 39
    "231113", "231311", "112133", "112331", "132131",  //  40- 44
    "113123", "113321", "133121", "313121", "211331",  //  45- 49
    "231131", "213113", "213311", "213131", "311123",  //  50- 54
    "311321", "331121", "312113", "312311", "332111",  //  55- 59
    "314111", "221411", "431111", "111224", "111422",  //  60- 64
    "121124", "121421", "141122", "141221", "112214",  //  65- 69
    "112412", "122114", "122411", "142112", "142211",  //  70- 74
    "241211", "221114", "413111", "241112", "134111",  //  75- 79
    "111242", "121142", "121241", "114212", "124112",  //  80- 84
    "124211", "411212", "421112", "421211", "212141",  //  85- 89
    "214121", "412121", "111143", "111341", "131141",  //  90- 94
    "114113", "114311", "411113", "411311", "113141",  //  95- 99
    "114131", "311141", "411131",                      // 100-102
};
static_assert(Code128Table.size() == 103);

constexpr std::string_view StartA = "211412";  // value 103
constexpr std::string_view StartB = "211214";  // value 104
constexpr std::string_view StartC = "211232";  // value 105
constexpr std::string_view Stop = "2331112";   // stop character with its closing bar

constexpr int CheckModulus = 103;

struct CodeSet {
    int StartValue;
    std::string_view Start;
    int LastCharacter;  // the set holds the characters 32 up to this one
};

// Start character, data values, check character and stop, in that order; the
// check value weighs each data value by its position.
class Code128Symbol {
public:
    Code128Symbol(int startValue, std::string_view start, std::size_t dataCount)
        : FSum(startValue % CheckModulus) {
        FPattern.reserve((dataCount + 2) * 6 + 7);
        AppendModules(FPattern, start);
    }

    void Add(int value) {
        AppendModules(FPattern, Code128Table[static_cast<std::size_t>(value)]);
        FSum = (FSum + FPosition * value) % CheckModulus;
        FPosition = FPosition % CheckModulus + 1;
    }

    std::string Finish() && {
        AppendModules(FPattern, Code128Table[static_cast<std::size_t>(FSum)]);
        AppendModules(FPattern, Stop);
        return std::move(FPattern);
    }

private:
    std::string FPattern;
    int FSum;
    int FPosition = 1;
};

std::string EncodeCharacters(std::string_view text, const CodeSet& set) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        if (code < 32 || code > set.LastCharacter) ThrowBadData("Code128", text, i);
    }
    Code128Symbol symbol(set.StartValue, set.Start, text.size());
    for (char character : text) symbol.Add(static_cast<unsigned char>(character) - 32);
    return std::move(symbol).Finish();
}

// digits holds an even number of decimal digits.
std::string EncodeDigitPairs(std::string_view digits) {
    Code128Symbol symbol(105, StartC, digits.size() / 2);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        symbol.Add((digits[i] - '0') * 10 + (digits[i + 1] - '0'));
    return std::move(symbol).Finish();
}

}  // namespace

std::string EncodeCode128(std::string& text, TBarcodeType typ) {
    switch (typ) {
        case bcCode128A:
            return EncodeCharacters(text, {103, StartA, 95});
        case bcCode128B:
            return EncodeCharacters(text, {104, StartB, 126});
        default:
            if (text.size() % 2 != 0) text.insert(text.begin(), '0');
            return EncodeDigitPairs(text);
    }
}
