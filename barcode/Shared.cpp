#include <string>
#include <utility>

#include "barcode/Elements.h"
#include "barcode/Encoders.h"

void AppendModules(std::string& pattern, std::string_view modules) {
    bool bar = true;
    for (char digit : modules) {
        pattern += static_cast<char>(bar ? digit + 4 : digit - 1);
        bar = !bar;
    }
}

std::string ModulesToPattern(std::string_view modules) {
    std::string pattern;
    pattern.reserve(modules.size());
    AppendModules(pattern, modules);
    return pattern;
}

int DigitSum(int n) {
    int sum = 0;
    for (; n > 0; n /= 10) sum += n % 10;
    return sum;
}

void ThrowBarcodeError(std::string_view messageAfterClassName, TMessage message) {
    throw EBarcodeError(std::string("TBarcode").append(messageAfterClassName), std::move(message));
}

std::string QuotedCharacter(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(at < text.size() ? text[at] : 0);
    std::size_t length = 0;
    if (lead > 0x20 && lead < 0x7F) length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    bool whole = length > 0 && at + length <= text.size();
    for (std::size_t i = 1; whole && i < length; ++i)
        whole = (static_cast<unsigned char>(text[at + i]) & 0xC0) == 0x80;
    if (whole) return "“" + std::string(text.substr(at, length)) + "”";
    constexpr std::string_view hex = "0123456789ABCDEF";
    return std::string("0x") + hex[lead >> 4] + hex[lead & 0xF];
}

void ThrowBadData(std::string_view symbology, std::string_view text, std::size_t at) {
    constexpr std::string_view start = "TBarcode:";
    constexpr std::string_view badData = " bad Data <";
    std::string message;
    message.reserve(start.size() + symbology.size() + badData.size() + text.size() + 1);
    message.append(start).append(symbology).append(badData).append(text).append(1, '>');
    throw EBarcodeError(message, TMessage{MessageKind::CodeBadCharacter,
                                          {std::string(symbology), QuotedCharacter(text, at)}});
}

void ThrowInternalError() {
    ThrowBarcodeError(": internal Error", TMessage{MessageKind::CodeEncodingFailed, {}});
}
