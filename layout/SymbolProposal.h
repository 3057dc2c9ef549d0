#pragma once

#include <cstdint>
#include <string>

#include "barcode/Barcode.h"
#include "text/Export.h"

// The room one label gives its symbol.
struct TSymbolRoom {
    std::int64_t LabelWidth = 0;   // nanometres
    std::int64_t LabelHeight = 0;  // nanometres
    std::int32_t DotsPerInchX = 0;
    std::int32_t DotsPerInchY = 0;
    // The human-readable line under each copy, in dots as the page's canvas
    // measures it (0 for none), and the gap between bars and text.
    std::int32_t TextHeight = 0;
    std::int32_t TextGap = 0;
    // Copies of the code stacked in one label (the layout's Num).
    std::int32_t Copies = 1;
    TQRLevel QRLevel = qrLevelM;
    bool DMRectangular = false;
};

// Die-cut labels sit on their sheet within about a millimetre: a proposed
// symbol keeps this far from the label's top and bottom edges.
inline constexpr std::int64_t ProposalEdge = 1'000'000;  // nanometres

struct TSymbolProposal {
    bool Fits = false;  // false: not even a one-dot module fits, or the code cannot be encoded
    std::int32_t Module = 0;  // dots
    std::int32_t Height = 0;  // bar height in dots (a two-dimensional symbol's own height)
};

// The module and bar height that fill a label with the symbol of `code` (the
// longest code of the list): the largest whole-dot module, 1 to 49, at which
// the symbol with its symbology's quiet zones on both sides fits the label's
// width (a two-dimensional symbol with its quiet zone all round fits the
// height left above the text too), and bars as tall as the label's slice
// leaves beside the text, the gap and ProposalEdge at top and bottom. Bars
// that this leaves shorter than their standard asks are the layout checks'
// to tell (BarsTooShort): a narrower module would only trade that for a
// module too narrow to scan.
TARROWBY_EXPORT TSymbolProposal ProposeSymbol(const TSymbolRoom& room, TBarcodeType type,
                                              const std::string& code);
