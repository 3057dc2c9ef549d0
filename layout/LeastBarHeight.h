#pragma once

#include <cstdint>
#include <optional>

#include "barcode/Barcode.h"

// The least height of a linear symbol's bars that its symbology's standard
// allows, in micrometres, for a symbol of the given width and narrowest
// element (both in micrometres). None where the height is not the layout's
// to choose (a two-dimensional symbol is as tall as its rows) or where no
// part of the bars may be lost (PostNet tells digits by bar height).
std::optional<std::int64_t> LeastBarHeight(TBarcodeType type, std::int64_t symbolWidth,
                                           std::int64_t module);
