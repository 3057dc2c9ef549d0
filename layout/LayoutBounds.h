#pragma once

#include <cstdint>

#include "layout/Txm.h"

// The widest a length of the layout may be, in dots either way: ten metres
// even at 2400 dpi, far beyond any sheet, and small enough that sums and
// products of a few of them stay well inside 64-bit arithmetic.
inline constexpr std::int32_t MaxLayoutLength = 1'000'000;
// The most rows, columns or copies per block a layout may ask for.
inline constexpr std::int32_t MaxLayoutCount = 10'000;
// The modules the barcode takes; it draws any other with the module it had.
inline constexpr std::int32_t MinBarcodeModule = 1;
inline constexpr std::int32_t MaxBarcodeModule = 49;
// The largest text size in points.
inline constexpr std::int32_t MaxFontSize = 1000;

// Throws ELayoutError naming the first field whose value cannot be composed
// and the range it must lie in: block sizes, bar height (for linear
// symbols), margins, gaps, text gap, rows, columns, copies and font size.
// The module is not among them: the barcode draws a module it does not take
// as the one it had before.
void CheckLayoutBounds(const TTxm& txm);
