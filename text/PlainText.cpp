#include "text/PlainText.h"

#include <algorithm>

namespace {

bool IsTrimmable(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
    while (!text.empty() && IsTrimmable(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsTrimmable(text.back())) text.remove_suffix(1);
    return std::string(text);
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
