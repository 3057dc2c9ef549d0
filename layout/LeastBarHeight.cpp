#include "layout/LeastBarHeight.h"

#include <algorithm>

#include "barcode/ZintEncoder.h"

namespace {

// The rule of AIM's uniform symbology standards and the ISO/IEC
// standards that grew from them: a quarter inch, or 15 % of the symbol's
// width where that is more.
constexpr std::int64_t QuarterInch = 6350;
constexpr std::int64_t PercentOfWidth = 15;

std::int64_t QuarterInchOrFifteenPercent(std::int64_t symbolWidth) {
    return std::max(QuarterInch, symbolWidth * PercentOfWidth / 100);
}

// GS1's standard, in its tables of symbol sizes: EAN-13, UPC-A
// and UPC-E bars are 22.85 mm at the nominal 0.330 mm module, EAN-8 bars
// 18.23 mm; the height scales with the module. In hundredths of a module.
constexpr std::int64_t Ean13BarsPerModule = 6924;  // 22.85 / 0.330
constexpr std::int64_t Ean8BarsPerModule = 5524;   // 18.23 / 0.330

// GS1's standard: an ITF-14 scanned in general distribution,
// what the symbology is for, has bars of 32 mm at least.
constexpr std::int64_t Itf14Bars = 32000;

}  // namespace

std::optional<std::int64_t> LeastBarHeight(TBarcodeType type, std::int64_t symbolWidth,
                                           std::int64_t module) {
    if (IsTwoDimensional(type)) return std::nullopt;
    switch (type) {
        case bcCode39:                // ISO/IEC 16388, AIM USS-39
        case bcCode39Extended:        // the same symbols
        case bcCode93:                // AIM USS-93
        case bcCode93Extended:        // the same symbols
        case bcCode128A:              // ISO/IEC 15417, AIM USS-128
        case bcCode128B:              //
        case bcCode128C:              //
        case bcCode128Auto:           //
        case bcCodeGS1_128:           // Code 128 symbols (ISO/IEC 15417)
        case bcCode_2_5_interleaved:  // ISO/IEC 16390, AIM USS-I 2/5
        case bcCodeCodabar:           // AIM USS-Codabar
        // No published standard of their own: the AIM rule of the others.
        case bcCode_2_5_industrial:
        case bcCode_2_5_matrix:
        case bcCodeMSI:
            return QuarterInchOrFifteenPercent(symbolWidth);
        case bcCodeEAN13:
        case bcCodeUPCA:
        case bcCodeUPCE:
            return module * Ean13BarsPerModule / 100;
        case bcCodeEAN8:
            return module * Ean8BarsPerModule / 100;
        case bcCodeITF14:
            return Itf14Bars;
        case bcCodePostNet:
        default:
            return std::nullopt;
    }
}
