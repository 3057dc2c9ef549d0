#include "text/IntegerText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "text/PlainText.h"

namespace {

constexpr std::int64_t kLargestMagnitude =
    std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

bool IsLeadingBlank(char c) {
    return c == ' ' || c == '\t';
}

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

// Reads the digits to the end of the text; nullopt when there are none, when
// anything else follows, or when the magnitude passes the given limit.
std::optional<std::int64_t> ParseMagnitude(std::string_view digits, int base, std::int64_t limit) {
    if (digits.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return std::nullopt;
    }
    return magnitude;
}

std::optional<std::string_view> HexDigitsAfterPrefix(std::string_view text) {
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        return text.substr(1);
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return text.substr(2);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view text) {
    while (!text.empty() && IsLeadingBlank(text.front())) text.remove_prefix(1);

    if (const auto hexDigits = HexDigitsAfterPrefix(text)) {
        const auto magnitude = ParseMagnitude(*hexDigits, 16, kLargestMagnitude - 1);
        if (!magnitude) return std::nullopt;
        return static_cast<std::int32_t>(*magnitude);
    }

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const auto magnitude =
        ParseMagnitude(text, 10, negative ? kLargestMagnitude : kLargestMagnitude - 1);
    if (!magnitude) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -*magnitude : *magnitude);
}

bool IsOutOfRangeInteger(std::string_view text) {
    if (ParseInteger(text)) return false;
    while (!text.empty() && IsLeadingBlank(text.front())) text.remove_prefix(1);
    int base = 10;
    if (const auto hexDigits = HexDigitsAfterPrefix(text)) {
        text = *hexDigits;
        base = 16;
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [&](char c) { return DigitValue(c, base) >= 0; });
}

std::int32_t IntegerOrThrow(const std::string& text) {
    if (const auto value = ParseInteger(text)) return *value;
    throw EConvertError(TMessage{MessageKind::NotAnInteger, {text}});
}

std::int32_t FieldToInt(const std::string& text) {
    if (TrimBlanks(text).empty()) return 0;
    return ParseInteger(text).value_or(0);
}

void AppendInteger(std::string& out, long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}
