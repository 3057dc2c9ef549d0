#include "output/pdf/PdfSyntax.h"

#include <charconv>
#include <cmath>

void AppendInteger(std::string& out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendNumber(std::string& out, double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        AppendInteger(out, static_cast<long long>(value));
        return;
    }
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    char* end = result.ptr;
    while (end > buffer && end[-1] == '0') --end;
    if (end > buffer && end[-1] == '.') --end;
    if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
        out.push_back('0');
        return;
    }
    out.append(buffer, end);
}

void AppendHexByte(std::string& out, unsigned char byte) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    out.push_back(Digits[byte >> 4]);
    out.push_back(Digits[byte & 0xF]);
}

void AppendTextString(std::string& out, std::u16string_view text) {
    out += "<FEFF";
    for (const char16_t unit : text) {
        AppendHexByte(out, static_cast<unsigned char>(unit >> 8));
        AppendHexByte(out, static_cast<unsigned char>(unit & 0xFF));
    }
    out.push_back('>');
}
