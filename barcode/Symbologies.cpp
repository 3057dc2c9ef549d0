#include "barcode/Symbologies.h"

#include <array>

namespace {

using enum TRatioClass;

constexpr std::array<TBCdata, 25> BCdata{{
    {"2_5_interleaved", true, Standard},   // bcCode_2_5_interleaved
    {"2_5_industrial", true, Standard},    // bcCode_2_5_industrial
    {"2_5_matrix", true, Matrix},          // bcCode_2_5_matrix
    {"Code39", false, Standard},           // bcCode39
    {"Code39 Extended", false, Standard},  // bcCode39Extended
    {"Code128A", false, Free},             // bcCode128A
    {"Code128B", false, Free},             // bcCode128B
    {"Code128C", true, Free},              // bcCode128C
    {"Code93", false, Free},               // bcCode93
    {"Code93 Extended", false, Free},      // bcCode93Extended
    {"MSI", true, Free},                   // bcCodeMSI
    {"PostNet", true, Free},               // bcCodePostNet
    {"Codebar", false, Standard},          // bcCodeCodabar
    {"EAN8", true, Standard},              // bcCodeEAN8
    {"EAN13", true, Standard},             // bcCodeEAN13
    // libzint checks the texts of these itself and says what is wrong.
    {"QR Code", false, Free},         // bcCodeQR
    {"Data Matrix", false, Free},     // bcCodeDataMatrix
    {"GS1 DataMatrix", false, Free},  // bcCodeGS1DataMatrix
    {"PDF417", false, Free},          // bcCodePDF417
    {"Aztec", false, Free},           // bcCodeAztec
    {"UPC-A", false, Free},           // bcCodeUPCA
    {"UPC-E", false, Free},           // bcCodeUPCE
    {"GS1-128", false, Free},         // bcCodeGS1_128
    {"ITF-14", false, Free},          // bcCodeITF14
    {"Code128 Auto", false, Free},    // bcCode128Auto
}};
static_assert(BCdata.size() == bcCode128Auto + 1);

}  // namespace

std::optional<TBCdata> SymbologyData(TBarcodeType typ) {
    if (typ >= BCdata.size()) return std::nullopt;
    return BCdata[typ];
}
