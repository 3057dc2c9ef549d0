#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "barcode/Barcode.h"
#include "text/Export.h"

// Where a caption line stands across its block.
enum class TCaptionAlign : std::uint8_t { Centre, Left, Right };

// One line of text printed with every copy of a code, above or below its
// symbol: a template whose "{Name}" or "{3}" is replaced by that column of
// the code's row (see LabelEntries.h). An empty template prints no line.
struct TCaptionLine {
    std::string Template;
    bool Above = false;
    std::int32_t FontSize = 8;  // points
    bool Bold = false;
    TCaptionAlign Align = TCaptionAlign::Centre;
    friend bool operator==(const TCaptionLine&, const TCaptionLine&) = default;
};

inline constexpr std::size_t CaptionLineCount = 3;

// The layout of the printed page: block size, margins, gaps, grid, copies,
// symbology and text. Every length is in printer dots, the unit of the page
// canvas. Each field is kept in the layout file (a .Txm file, or APP.INI),
// section "Txm" or, for the font, "TextFont", under the key named beside it,
// and shown in the window's field named there. No value is range-checked
// when it is stored.
struct TTxm {
    // Path of the barcode list file last imported; kept in APP.INI only, not
    // a layout value, and shown by no field.
    std::string DataFile;
    // Height of the bars, in dots (Edit_TxmHeight, key "Height").
    std::int32_t Height = 50;
    // Width of the narrowest bar, the module, in dots (Edit_TxmModul, key
    // "Module"); the barcode keeps its previous module when this one is out
    // of its range.
    std::int32_t Module = 2;
    // Width of one print block, in dots (Edit_TxmW, key "W").
    std::int32_t W = 100;
    // Horizontal page margin, left and right alike, in dots (Edit_TxmW1,
    // key "W1").
    std::int32_t W1 = 50;
    // Horizontal gap between neighbouring blocks, in dots (Edit_TxmW2, key
    // "W2").
    std::int32_t W2 = 20;
    // Height of one print block, in dots (Edit_TxmH, key "H").
    std::int32_t H = 100;
    // Vertical page margin, top and bottom alike, in dots (Edit_TxmH1, key
    // "H1").
    std::int32_t H1 = 50;
    // Vertical gap between neighbouring blocks, in dots (Edit_TxmH2, key
    // "H2").
    std::int32_t H2 = 20;
    // The symbology (ComboBox_TxmType through SymbologyList, key "Type").
    TBarcodeType Type = bcCode39Extended;
    // Gap between the bars and the text, in dots, counted when a copy is
    // centred in its slice of the block. No field shows it: only a layout
    // file read (key "TextJJ") changes it.
    std::int32_t TextJJ = 2;
    // Block rows per page, a count; 0 puts as many as fit (Edit_Rows, key
    // "Rows").
    std::int32_t Rows = 0;
    // Block columns per page, a count; 0 puts as many as fit (Edit_Cols, key
    // "Cols").
    std::int32_t Cols = 0;
    // Typeface of the block text; empty keeps the canvas's own
    // (ComboBox_FontName, key "Name" in "TextFont").
    std::string FontName = "Arial";
    // Size of the block text, in points (Edit_FontSize, key "Size" in
    // "TextFont").
    std::int32_t FontSize = 8;
    // Block text bold when non-zero (CheckBox_FontBold, key "Bold" in
    // "TextFont").
    std::uint8_t Bold = 0;
    // Written just before the code's text (Edit_LeftChar, key "LeftChar").
    std::string LeftChar;
    // Written just after the code's text (Edit_RightChar, key "RightChar").
    std::string RightChar;
    // Copies of the same barcode stacked one above the other in a block, a
    // count (Edit_TxmSl, key "Num").
    std::int32_t Num = 1;
    // Error correction of a QR Code (ComboBox_QRLevel, key "QRLevel": a
    // letter L, M, Q or H).
    TQRLevel QRLevel = qrLevelM;
    // A Data Matrix symbol is rectangular rather than square
    // (ComboBox_DMShape, key "DMShape").
    bool DMRectangular = false;
    // The label sheet whose labels the blocks are, by name; empty when the
    // lengths above are the layout's own. A sheet the program knows decides
    // the block grid at the printer's resolution (ComboBox_Sheet, key
    // "Sheet").
    std::string Sheet;
    // The label sheet as its box names it, brand and part number, as in
    // gLabels' label templates (keys "SheetBrand" and "SheetPart"); empty
    // for a built-in sheet or none. Such a sheet is looked up in the label
    // database when it is installed, and by `Sheet` among the built-in
    // sheets otherwise.
    std::string SheetBrand;
    std::string SheetPart;
    // The resolution in dots per inch that the lengths in dots were made for
    // (key "Resolution"); 0 for a layout that does not say, whose dots are
    // used as they are on any printer.
    std::int32_t Resolution = 0;

    // What a list file is (key "Table"): empty decides by the file's name
    // (".csv" and ".tsv" are tables, any other is one code per line),
    // "CSV" and "TSV" make every list such a table, "None" makes every list
    // one code per line. Standard input is a table only when this says so.
    std::string Table;
    // The first row of a table names its columns (key "TableHeader").
    bool TableHeader = true;
    // The code of a table's row (key "CodeColumn"): a template as the
    // captions have ("{Aisle}-{Shelf}-{Bin}"), or one column by name or
    // number without braces; empty is the first column.
    std::string CodeColumn;
    // The column, by name or number, that says how many labels a row prints
    // (key "QuantityColumn"); empty prints each row once. Plain lists keep
    // their own per-line quantities (the "[Setup]" switch of APP.INI).
    std::string QuantityColumn;
    // The caption lines (keys "Caption1" to "Caption3", each with "Place",
    // "Size", "Bold" and "Align" after its name).
    std::array<TCaptionLine, CaptionLineCount> Captions;
    friend bool operator==(const TTxm&, const TTxm&) = default;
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
