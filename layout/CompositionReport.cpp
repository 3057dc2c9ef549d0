#include "layout/CompositionReport.h"

#include <algorithm>

#include "barcode/ZintEncoder.h"

namespace {

bool Has(const std::vector<TFinding>& findings, TSeverity severity) {
    return std::any_of(findings.begin(), findings.end(),
                       [&](const TFinding& f) { return f.Severity == severity; });
}

}  // namespace

bool TSymbolReport::Fails() const {
    return Has(Findings, TSeverity::Failure);
}

bool TSymbolReport::Warns() const {
    return Has(Findings, TSeverity::Warning);
}

TDotBox TSymbolReport::ClearSpace() const {
    if (!IsTwoDimensional(Type)) return WithQuietZones();
    return {Bars.Left - QuietLeft, Bars.Top - QuietLeft, Bars.Right + QuietRight,
            Bars.Bottom + QuietRight};
}

TQuietModules QuietZoneModules(TBarcodeType type) {
    switch (type) {
        case bcCodeEAN13:
            return {11, 7};
        case bcCodeEAN8:
            return {7, 7};
        case bcCodePostNet:
            // Its quiet zones are set in inches, not in modules: none asked here.
            return {0, 0};
        case bcCodeUPCA:
            return {9, 9};
        case bcCodeUPCE:
            return {9, 7};
        case bcCodeQR:
            return {4, 4};
        case bcCodeDataMatrix:
        case bcCodeGS1DataMatrix:
            return {1, 1};
        case bcCodePDF417:
            return {2, 2};
        case bcCodeAztec:
            // A full-range Aztec symbol needs no quiet zone of its own.
            return {0, 0};
        default:
            return {10, 10};
    }
}
