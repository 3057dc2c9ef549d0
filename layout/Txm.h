#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "barcode/Barcode.h"
#include "text/Export.h"

// The layout of the printed page: block size, margins, gaps, grid, copies,
// symbology and text. Lengths are printer dots.
struct TTxm {
    std::string DataFile;
    std::int32_t Height = 50;
    std::int32_t Module = 2;
    std::int32_t W = 100;
    std::int32_t W1 = 50;
    std::int32_t W2 = 20;
    std::int32_t H = 100;
    std::int32_t H1 = 50;
    std::int32_t H2 = 20;
    TBarcodeType Type = bcCode39Extended;
    std::int32_t TextJJ = 2;
    std::int32_t Rows = 0;
    std::int32_t Cols = 0;
    std::string FontName = "Arial";
    std::int32_t FontSize = 8;
    std::uint8_t Bold = 0;
    std::string LeftChar;
    std::string RightChar;
    std::int32_t Num = 1;
    TQRLevel QRLevel = qrLevelM;
    bool DMRectangular = false;
    // The label sheet whose labels the blocks are, by name; empty when the
    // lengths above are the layout's own. A sheet the program knows decides
    // the block grid at the printer's resolution.
    std::string Sheet;
};

// The captions of the symbology drop-down, indexed by list index; index i
// selects the symbology of ordinal i.
inline constexpr std::array<const char*, 25> SymbologyList = {
    "Code_2_5_InterLeaved",
    "Code_2_5_Industrial",
    "Code_2_5_Matrix",
    "Code39",
    "Code39Extended",
    "Code128A",
    "Code128B",
    "Code128C",
    "Code93",
    "Code93Extended",
    "CodeMSI",
    "CodePostNet",
    "CodeCodabar",
    "CodeEAN8",
    "CodeEAN13",
    "QR Code",
    "Data Matrix",
    "GS1 DataMatrix",
    "PDF417",
    "Aztec",
    "UPC-A",
    "UPC-E",
    "GS1-128",
    "ITF-14",
    "Code 128 (auto)",
};

// Any index outside the list, -1 (nothing selected) included, gives bcCode39.
TARROWBY_EXPORT TBarcodeType IndexToSymbology(int index);
// Any value outside the list gives the index of Code39.
TARROWBY_EXPORT int SymbologyToIndex(TBarcodeType value);
