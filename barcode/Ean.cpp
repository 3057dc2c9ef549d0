#include <array>
#include <string>
#include <string_view>

#include "barcode/Encoders.h"

namespace {

// Four elements per digit: odd and even parity of the left half (space
// first), and the right half (bar first).
constexpr std::array<std::string_view, 10> EanTableA{
    "2605", "1615", "1516", "0805", "0526", "0625", "0508", "0706", "0607", "2506",
};
constexpr std::array<std::string_view, 10> EanTableB{
    "0517", "0616", "1606", "0535", "1705", "0715", "3505", "1525", "2515", "1507",
};
constexpr std::array<std::string_view, 10> EanTableC{
    "7150", "6160", "6061", "5350", "5071", "5170", "5053", "5251", "5152", "7051",
};
static_assert(EanTableA.size() == 10 && EanTableB.size() == 10 && EanTableC.size() == 10);

// For each first digit of EAN-13, the tables of the six left-hand digits.
constexpr std::array<std::string_view, 10> EanParityTable{
    "AAAAAA",  // 0
    "AABABB",  // 1
    "AABBAB",  // 2
    "AABBBA",  // 3
    "ABAABB",  // 4
    "ABBAAB",  // 5
    "ABBBAA",  // 6
    "ABABAB",  // 7
    "ABABBA",  // 8
    "ABBABA",  // 9
};
static_assert(EanParityTable.size() == 10);

// The parities of a 5-digit add-on's digits, by the add-on's check value.
constexpr std::array<std::string_view, 10> AddOn5ParityTable{
    "BBAAA",  // 0
    "BABAA",  // 1
    "BAABA",  // 2
    "BAAAB",  // 3
    "ABBAA",  // 4
    "AABBA",  // 5
    "AAABB",  // 6
    "ABABA",  // 7
    "ABAAB",  // 8
    "AABAB",  // 9
};
static_assert(AddOn5ParityTable.size() == 10);

// The parities of a 2-digit add-on's digits, by its value modulo 4.
constexpr std::array<std::string_view, 4> AddOn2ParityTable{"AA", "AB", "BA", "BB"};
static_assert(AddOn2ParityTable.size() == 4);

// Nine modules of space between the symbol and its add-on (GS1 asks for 7
// to 12), then the add-on's guard of bar, space, two-module bar.
constexpr std::string_view AddOnGap = "330";
constexpr std::string_view AddOnGuard = "506";
// Between two digits of an add-on: a space and a bar of one module.
constexpr std::string_view AddOnDelineator = "05";

constexpr std::string_view EdgeGuard = "505";
constexpr std::string_view CentreGuard = "05050";

std::size_t DigitIndex(char digit) {
    return static_cast<std::size_t>(digit - '0');
}

// The last `length - 1` digits of text, padded on the left with zeros, and
// the check digit.
std::string WithCheckDigit(std::string_view text, std::size_t length) {
    const std::string padded = std::string(length - 1, '0') + std::string(text) + '0';
    return EanCheckDigit(std::string_view(padded).substr(padded.size() - length));
}

}  // namespace

std::string EanCheckDigit(std::string_view s) {
    const std::string_view body = s.substr(0, s.empty() ? 0 : s.size() - 1);
    return std::string(body) + Gs1CheckDigit(body);
}

char Gs1CheckDigit(std::string_view body) {
    int sum = 0;
    int weight = 3;
    for (auto it = body.rbegin(); it != body.rend(); ++it) {
        sum += (*it - '0') * weight;
        weight = 4 - weight;
    }
    const int remainder = sum % 10;
    const int check = remainder == 0 ? 0 : 10 - remainder;
    return static_cast<char>('0' + check);
}

std::string EncodeEanAddOn(std::string_view digits) {
    std::string_view parity;
    if (digits.size() == 2) {
        parity = AddOn2ParityTable[static_cast<std::size_t>(
            (10 * DigitIndex(digits[0]) + DigitIndex(digits[1])) % 4)];
    } else if (digits.size() == 5) {
        std::size_t odd = 0;
        std::size_t even = 0;
        for (std::size_t i = 0; i < 5; ++i) (i % 2 == 0 ? odd : even) += DigitIndex(digits[i]);
        parity = AddOn5ParityTable[(3 * odd + 9 * even) % 10];
    } else {
        throw EBarcodeError("Invalid add-on len",
                            TMessage{MessageKind::CodeBadAddOn, {"EAN", std::string(digits)}});
    }
    std::string pattern(AddOnGap);
    pattern += AddOnGuard;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0) pattern += AddOnDelineator;
        const auto& table = parity[i] == 'A' ? EanTableA : EanTableB;
        pattern += table[DigitIndex(digits[i])];
    }
    return pattern;
}

std::string EncodeEAN8(std::string_view text, bool checksum) {
    const std::string number = checksum ? WithCheckDigit(text, 8) : std::string(text);
    if (number.size() != 8)
        throw EBarcodeError("Invalid Text len (EAN8)",
                            TMessage{MessageKind::CodeWrongDigitCount, {"EAN8", "8"}});
    std::string pattern;
    pattern.reserve(8 * 4 + 11);
    pattern += EdgeGuard;
    for (std::size_t i = 0; i < 4; ++i) pattern += EanTableA[DigitIndex(number[i])];
    pattern += CentreGuard;
    for (std::size_t i = 4; i < 8; ++i) pattern += EanTableC[DigitIndex(number[i])];
    pattern += EdgeGuard;
    return pattern;
}

std::string EncodeEAN13(std::string_view text, bool checksum) {
    const std::string number = checksum ? WithCheckDigit(text, 13) : std::string(text);
    if (number.size() != 13)
        throw EBarcodeError("Invalid Text len (EAN13)",
                            TMessage{MessageKind::CodeWrongDigitCount, {"EAN13", "13"}});
    // The first digit has no bars: it chooses the parity of the left half.
    const std::string_view parity = EanParityTable[DigitIndex(number[0])];
    std::string pattern;
    pattern.reserve(12 * 4 + 11);
    pattern += EdgeGuard;
    for (std::size_t i = 1; i < 7; ++i) {
        const auto& table = parity[i - 1] == 'A' ? EanTableA : EanTableB;
        pattern += table[DigitIndex(number[i])];
    }
    pattern += CentreGuard;
    for (std::size_t i = 7; i < 13; ++i) pattern += EanTableC[DigitIndex(number[i])];
    pattern += EdgeGuard;
    return pattern;
}
