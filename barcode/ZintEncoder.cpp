#include "barcode/ZintEncoder.h"

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "barcode/Elements.h"
#include "barcode/Encoders.h"
#include "barcode/Gs1ElementString.h"
#include "barcode/Symbologies.h"

namespace {

// ECI 26 tells a reader that the bytes are UTF-8.
constexpr int EciUtf8 = 26;

// Data Matrix sizes 25 to 30 are the six rectangles, smallest first.
constexpr int FirstRectangleSize = 25;
constexpr int LastRectangleSize = 30;

// The widest element code: a run longer than four modules is written as
// several codes of one kind in a row.
constexpr int WidestElement = 4;

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using SymbolPtr = std::unique_ptr<zint_symbol, SymbolDeleter>;

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

int ZintSymbology(TBarcodeType typ) {
    switch (typ) {
        case bcCodeQR:
            return BARCODE_QRCODE;
        case bcCodeDataMatrix:
        case bcCodeGS1DataMatrix:
            return BARCODE_DATAMATRIX;
        case bcCodePDF417:
            return BARCODE_PDF417;
        case bcCodeAztec:
            return BARCODE_AZTEC;
        case bcCodeUPCA:
            return BARCODE_UPCA;
        case bcCodeUPCE:
            return BARCODE_UPCE;
        case bcCodeGS1_128:
            return BARCODE_GS1_128;
        case bcCodeITF14:
            return BARCODE_ITF14;
        case bcCode128Auto:
            return BARCODE_CODE128;
        default:
            ThrowBarcodeError(": wrong BarcodeType",
                              TMessage{MessageKind::CodeUnknownSymbology, {std::to_string(typ)}});
    }
}

bool IsGs1(TBarcodeType typ) {
    return typ == bcCodeGS1DataMatrix || typ == bcCodeGS1_128;
}

bool CarriesUtf8(TBarcodeType typ) {
    return typ == bcCodeQR || typ == bcCodeDataMatrix || typ == bcCodePDF417 || typ == bcCodeAztec;
}

SymbolPtr NewSymbol(TBarcodeType typ, std::string_view text, const TZintOptions& options) {
    SymbolPtr symbol(ZBarcode_Create());
    if (!symbol)
        ThrowBarcodeError(": out of memory", TMessage{MessageKind::CodeEncodingFailed, {}});
    symbol->symbology = ZintSymbology(typ);
    symbol->input_mode = IsGs1(typ) ? GS1_MODE | GS1PARENS_MODE : UNICODE_MODE;
    if (CarriesUtf8(typ) && !IsAscii(text)) symbol->eci = EciUtf8;
    // What libzint only warns of (a wrong check digit or date inside an
    // element string) would print a code that the standard forbids.
    if (IsGs1(typ)) symbol->warn_level = WARN_FAIL_ALL;
    if (typ == bcCodeQR) symbol->option_1 = static_cast<int>(options.QRLevel) + 1;
    if (symbol->symbology == BARCODE_DATAMATRIX) symbol->option_3 = DM_SQUARE;
    return symbol;
}

std::string NameOf(TBarcodeType typ) {
    const std::optional<TBCdata> data = SymbologyData(typ);
    return data ? std::string(data->Name) : std::to_string(typ);
}

// libzint's result: 0, a warning below ZINT_ERROR (the symbol is taken), or
// an error.
int Encode(zint_symbol& symbol, std::string_view text) {
    return ZBarcode_Encode(&symbol, reinterpret_cast<const unsigned char*>(text.data()),
                           static_cast<int>(text.size()));
}

// libzint's own text stays in what() for whoever debugs; the user reads the
// program's words for its error class.
[[noreturn]] void ThrowZintError(TBarcodeType typ, const zint_symbol& symbol, int error) {
    // Appended rather than chained with operator+, on which GCC 12 warns
    // falsely (-Wrestrict) in optimised builds.
    std::string detail(":");
    detail.append(NameOf(typ)).append(" ").append(symbol.errtxt);
    ThrowBarcodeError(detail, ZintRefusal(typ, error));
}

// libzint knows the AIs of the GS1 standard of its own release; an element
// string with a newer AI, which our own table has checked in full, goes in
// without libzint's checks. Any other refusal of libzint's stands.
bool KnownToUsOnly(TBarcodeType typ, const zint_symbol& symbol, std::string_view text) {
    if (!IsGs1(typ) ||
        std::string_view(symbol.errtxt).find("Invalid AI (") == std::string_view::npos)
        return false;
    try {
        NormalisedElementString(NameOf(typ), text);
    } catch (const EBarcodeError&) {
        return false;
    }
    return true;
}

// One try of libzint's; `dmSize` a Data Matrix rectangle's size, or 0.
SymbolPtr TryEncode(TBarcodeType typ, std::string_view text, const TZintOptions& options,
                    int dmSize, int& result) {
    const auto encode = [&](bool checkGs1) {
        SymbolPtr symbol = NewSymbol(typ, text, options);
        if (dmSize != 0) {
            symbol->option_2 = dmSize;
            symbol->option_3 = 0;
        }
        if (!checkGs1) symbol->input_mode |= GS1NOCHECK_MODE;
        result = Encode(*symbol, text);
        return symbol;
    };
    SymbolPtr symbol = encode(true);
    if (result >= ZINT_ERROR && KnownToUsOnly(typ, *symbol, text)) symbol = encode(false);
    return symbol;
}

SymbolPtr EncodedSymbol(TBarcodeType typ, std::string_view text, const TZintOptions& options) {
    if (text.size() > static_cast<std::size_t>(INT32_MAX))
        ThrowBarcodeError(": Text too long", TMessage{MessageKind::CodeTooLong, {NameOf(typ)}});
    const bool rectangle =
        options.DMRectangular && (typ == bcCodeDataMatrix || typ == bcCodeGS1DataMatrix);
    int result = 0;
    if (!rectangle) {
        SymbolPtr symbol = TryEncode(typ, text, options, 0, result);
        if (result >= ZINT_ERROR) ThrowZintError(typ, *symbol, result);
        return symbol;
    }
    // libzint chooses among squares and rectangles by area alone; the
    // smallest rectangle that holds the text is the one asked for.
    SymbolPtr symbol;
    for (int size = FirstRectangleSize; size <= LastRectangleSize; ++size) {
        symbol = TryEncode(typ, text, options, size, result);
        if (result < ZINT_ERROR) return symbol;
    }
    ThrowZintError(typ, *symbol, result);
}

bool IsDark(const zint_symbol& symbol, int row, int column) {
    return ((symbol.encoded_data[row][column >> 3] >> (column & 7)) & 1) != 0;
}

// Rows of a matrix symbol are one module tall; those of a stacked one as
// tall as libzint makes them (PDF417: three modules).
int RowModules(const zint_symbol& symbol, int row) {
    float height = symbol.row_height[row];
    if (height < 0.5f && symbol.rows > 0) height = symbol.height / static_cast<float>(symbol.rows);
    return std::max(1, static_cast<int>(std::lround(height)));
}

void AppendRun(std::string& pattern, int modules, bool dark) {
    const char narrowest = dark ? '5' : '0';
    for (; modules > WidestElement; modules -= WidestElement)
        pattern += static_cast<char>(narrowest + WidestElement - 1);
    pattern += static_cast<char>(narrowest + modules - 1);
}

std::string LinearPattern(const zint_symbol& symbol) {
    std::string pattern;
    int column = 0;
    while (column < symbol.width) {
        const bool dark = IsDark(symbol, 0, column);
        int end = column + 1;
        while (end < symbol.width && IsDark(symbol, 0, end) == dark) ++end;
        AppendRun(pattern, end - column, dark);
        column = end;
    }
    return pattern;
}

// The dark runs of every row; a run with the same columns as one in the
// row above grows that one instead, so that a symbol needs fewer fills.
std::vector<TModuleRun> DarkRuns(const zint_symbol& symbol, int& totalRows) {
    std::vector<TModuleRun> runs;
    std::vector<std::size_t> above;  // runs ending on the row above, by column
    std::vector<std::size_t> here;
    int y = 0;
    for (int row = 0; row < symbol.rows; ++row) {
        const int height = RowModules(symbol, row);
        here.clear();
        std::size_t next = 0;
        int column = 0;
        while (column < symbol.width) {
            if (!IsDark(symbol, row, column)) {
                ++column;
                continue;
            }
            int end = column + 1;
            while (end < symbol.width && IsDark(symbol, row, end)) ++end;
            while (next < above.size() && runs[above[next]].X < column) ++next;
            if (next < above.size() && runs[above[next]].X == column &&
                runs[above[next]].Width == end - column) {
                runs[above[next]].Height =
                    static_cast<std::uint16_t>(runs[above[next]].Height + height);
                here.push_back(above[next]);
            } else {
                here.push_back(runs.size());
                runs.push_back({static_cast<std::uint16_t>(column), static_cast<std::uint16_t>(y),
                                static_cast<std::uint16_t>(end - column),
                                static_cast<std::uint16_t>(height)});
            }
            column = end;
        }
        above.swap(here);
        y += height;
    }
    totalRows = y;
    return runs;
}

// libzint takes ITF-14 as 13 digits and adds the check digit itself; a 14th
// digit given must be that one, and is left to libzint to add.
std::string_view ZintText(TBarcodeType typ, std::string_view text) {
    constexpr std::size_t Digits = 14;
    if (typ != bcCodeITF14 || text.size() != Digits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return text;
    const char expected = Gs1CheckDigit(text.substr(0, Digits - 1));
    if (text.back() != expected)
        throw EBarcodeError(
            TMessage{MessageKind::CodeWrongCheckDigit,
                     {"ITF-14", std::string(1, expected), std::string(1, text.back())}});
    return text.substr(0, Digits - 1);
}

}  // namespace

TMessage ZintRefusal(TBarcodeType typ, int zintError) {
    const auto kind = [&] {
        switch (zintError) {
            case ZINT_ERROR_TOO_LONG:
                return MessageKind::CodeTooLong;
            case ZINT_ERROR_INVALID_DATA:
                return MessageKind::CodeInvalidData;
            case ZINT_ERROR_INVALID_CHECK:
                return MessageKind::CodeInvalidCheck;
            // A warning made an error (as for GS1) says the same as its
            // error counterpart.
            case ZINT_ERROR_INVALID_OPTION:
            case ZINT_WARN_INVALID_OPTION:
                return MessageKind::CodeInvalidOption;
            case ZINT_ERROR_USES_ECI:
            case ZINT_WARN_USES_ECI:
                return MessageKind::CodeNeedsEci;
            case ZINT_ERROR_NONCOMPLIANT:
            case ZINT_WARN_NONCOMPLIANT:
                return MessageKind::CodeNotCompliant;
            default:
                return MessageKind::CodeEncodingFailed;
        }
    }();
    if (kind == MessageKind::CodeEncodingFailed) return {kind, {}};
    return {kind, {NameOf(typ)}};
}

bool IsZintSymbology(TBarcodeType typ) {
    return typ >= bcCodeQR && typ <= bcCode128Auto;
}

bool IsTwoDimensional(TBarcodeType typ) {
    return typ >= bcCodeQR && typ <= bcCodeAztec;
}

TModuleGrid EncodeWithZint(TBarcodeType typ, std::string_view text, const TZintOptions& options) {
    const SymbolPtr symbol = EncodedSymbol(typ, ZintText(typ, text), options);
    TModuleGrid grid;
    grid.Columns = symbol->width;
    if (IsTwoDimensional(typ)) {
        grid.Runs = DarkRuns(*symbol, grid.Rows);
    } else {
        if (symbol->rows != 1) ThrowInternalError();
        grid.Rows = 1;
        grid.Pattern = LinearPattern(*symbol);
    }
    return grid;
}
