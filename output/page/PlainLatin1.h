#pragma once

#include <QString>
#include <algorithm>

// Text in printable Latin-1 only: no controls and no combining marks, so
// each character stands on its own, left to right.
inline bool IsPlainLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t code = c.unicode();
        return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code <= 0xFF);
    });
}
