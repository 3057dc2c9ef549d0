#pragma once

#include <array>
#include <cstdint>

#include "barcode/Barcode.h"

// The element alphabet: each code of a pattern is one bar or space whose
// digit selects one of the four element widths W0-W3.
struct TElementCode {
    bool Valid = false;
    TElementKind Kind = ekSpace;
    std::uint8_t WidthIndex = 0;
};

namespace element_alphabet {

constexpr std::array<TElementCode, 256> MakeTable() {
    std::array<TElementCode, 256> table{};
    for (int i = 0; i < 4; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        table['0' + i] = {true, ekSpace, index};
        table['5' + i] = {true, ekBar, index};
        table['A' + i] = {true, ekShortBar, index};
    }
    return table;
}

inline constexpr std::array<TElementCode, 256> Table = MakeTable();

}  // namespace element_alphabet

constexpr TElementCode DecodeElement(char code) {
    return element_alphabet::Table[static_cast<unsigned char>(code)];
}

// Raised for a character that is not an element code.
[[noreturn]] void ThrowInternalError();
