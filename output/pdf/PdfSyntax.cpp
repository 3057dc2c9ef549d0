#include "output/pdf/PdfSyntax.h"

#include <charconv>
#include <cmath>

void AppendNumber(std::string& out, double value, int decimals) {
    if (!std::isfinite(value)) value = 0;
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        AppendInteger(out, static_cast<long long>(value));
        return;
    }
    // Short of the largest decimals and values, the digits come from one
    // whole number of units of the last decimal.
    static constexpr double Scales[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    if (decimals >= 0 && decimals <= 10 && std::fabs(value) < 1e7) {
        const double scaled = value * Scales[decimals];
        long long units = static_cast<long long>(scaled + (scaled < 0 ? -0.5 : 0.5));
        if (units == 0) {
            out.push_back('0');
            return;
        }
        if (units < 0) {
            out.push_back('-');
            units = -units;
        }
        const auto scale = static_cast<long long>(Scales[decimals]);
        AppendInteger(out, units / scale);
        long long fraction = units % scale;
        if (fraction == 0) return;
        int digits = decimals;
        for (; fraction % 10 == 0; fraction /= 10) --digits;
        char buffer[16];
        for (int i = digits - 1; i >= 0; --i, fraction /= 10)
            buffer[i] = static_cast<char>('0' + fraction % 10);
        out.push_back('.');
        out.append(buffer, static_cast<std::size_t>(digits));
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

namespace {
constexpr char HexDigits[] = "0123456789ABCDEF";
}  // namespace

void AppendHexByte(std::string& out, unsigned char byte) {
    out.push_back(HexDigits[byte >> 4]);
    out.push_back(HexDigits[byte & 0xF]);
}

void AppendHexBytes(std::string& out, const unsigned char* bytes, std::size_t count) {
    const std::size_t at = out.size();
    out.resize(at + 2 * count);
    char* digit = out.data() + at;
    for (std::size_t i = 0; i < count; ++i) {
        *digit++ = HexDigits[bytes[i] >> 4];
        *digit++ = HexDigits[bytes[i] & 0xF];
    }
}

void AppendTextString(std::string& out, std::u16string_view text) {
    out += "<FEFF";
    for (const char16_t unit : text) {
        AppendHexByte(out, static_cast<unsigned char>(unit >> 8));
        AppendHexByte(out, static_cast<unsigned char>(unit & 0xFF));
    }
    out.push_back('>');
}
