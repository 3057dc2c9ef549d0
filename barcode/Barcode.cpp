#include "barcode/Barcode.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "barcode/Elements.h"
#include "barcode/Encoders.h"
#include "barcode/Symbologies.h"
#include "barcode/ZintAhead.h"
#include "barcode/ZintEncoder.h"
#include "text/PlainText.h"

namespace {

constexpr std::int64_t IntMin = std::numeric_limits<int>::min();
constexpr std::int64_t IntMax = std::numeric_limits<int>::max();

// The caption's second line sits this far below the first.
constexpr int CaptionLineOffset = 14;
constexpr int CaptionFontSize = 4;

[[noreturn]] void ThrowWrongType(TBarcodeType typ) {
    ThrowBarcodeError(": wrong BarcodeType",
                      TMessage{MessageKind::CodeUnknownSymbology, {std::to_string(typ)}});
}

[[noreturn]] void ThrowTooLarge(std::string_view what) {
    ThrowBarcodeError(what, TMessage{MessageKind::CodeTooLarge, {}});
}

TBCdata DataOf(TBarcodeType typ) {
    const std::optional<TBCdata> data = SymbologyData(typ);
    if (!data) ThrowWrongType(typ);
    return *data;
}

double ClampRatio(double ratio, TRatioClass ratioClass) {
    if (ratioClass == TRatioClass::Free) return ratio;
    const double lowest = ratioClass == TRatioClass::Matrix ? 2.25 : 2.0;
    // "Not at least the lowest" also catches NaN.
    if (!(ratio >= lowest)) return lowest;
    return std::min(ratio, 3.0);
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text before an EAN symbol's "+" and its add-on; the whole text of
// any other symbology.
std::string_view MainPart(TBarcodeType typ, std::string_view text) {
    if (typ != bcCodeEAN8 && typ != bcCodeEAN13) return text;
    return text.substr(0, text.find('+'));
}

bool FitsInt(std::int64_t value) {
    return value >= IntMin && value <= IntMax;
}

// Keeps the caller's pen, brush and font whatever happens while drawing.
class CanvasSettingsGuard {
public:
    explicit CanvasSettingsGuard(Canvas& canvas)
        : FCanvas(canvas), FPen(canvas.Pen), FBrush(canvas.Brush), FFont(canvas.Font) {}
    ~CanvasSettingsGuard() {
        FCanvas.Pen = FPen;
        FCanvas.Brush = FBrush;
        FCanvas.Font = FFont;
    }
    CanvasSettingsGuard(const CanvasSettingsGuard&) = delete;
    CanvasSettingsGuard& operator=(const CanvasSettingsGuard&) = delete;

private:
    Canvas& FCanvas;
    TPen FPen;
    TBrush FBrush;
    TFont FFont;
};

}  // namespace

void TBarcode::setModul(int value) {
    if (value > 0 && value < 50) FModul = value;
}

void TBarcode::UpdateWidths() {
    FRatio = ClampRatio(FRatio, DataOf(FTyp).RatioClass);
    const double wide = std::nearbyint(FModul * FRatio);
    // A free-class Ratio is taken as given; only one whose wide element
    // cannot be measured in canvas units at all is refused.
    if (!(std::fabs(wide) <= static_cast<double>(IntMax / 2)))
        ThrowTooLarge(": Ratio out of range");
    const auto w1 = static_cast<std::int64_t>(wide);
    FWidths = {FModul, static_cast<int>(w1), static_cast<int>(w1 * 3 / 2),
               static_cast<int>(2 * w1)};
}

bool TBarcode::TwoDimensional() const {
    return IsTwoDimensional(FTyp);
}

const TModuleGrid& TBarcode::ZintGrid() {
    if (!FZint || FZint->Typ != FTyp || FZint->Text != FText || FZint->QRLevel != FQRLevel ||
        FZint->DMRectangular != FDMRectangular) {
        FZint.reset();
        const TZintOptions options{FQRLevel, FDMRectangular};
        TModuleGrid grid = FZintAhead ? FZintAhead->Encode(FTyp, FText, options)
                                      : EncodeWithZint(FTyp, FText, options);
        FZint = ZintResult{FTyp, FText, FQRLevel, FDMRectangular, std::move(grid)};
    }
    return FZint->Grid;
}

const std::string& TBarcode::BuildPattern() {
    const TBCdata data = DataOf(FTyp);
    if (IsZintSymbology(FTyp)) {
        // Module widths of 1 to 4 modules, whatever Ratio is.
        FWidths = {FModul, 2 * FModul, 3 * FModul, 4 * FModul};
        return ZintGrid().Pattern;
    }
    UpdateWidths();
    if (data.Numeric) {
        FText = TrimBlanks(FText);
        // An EAN symbol may carry a 2- or 5-digit add-on after a "+".
        const std::string_view main = MainPart(FTyp, FText);
        const std::string_view addOn =
            std::string_view(FText).substr(std::min(main.size() + 1, FText.size()));
        if (!AllDigits(main) || !AllDigits(addOn))
            throw EBarcodeError("Barcode must be numeric",
                                TMessage{MessageKind::CodeNotNumeric, {std::string(data.Name)}});
    }
    // The key is the text as encoding leaves it (an odd digit count gains a
    // leading zero), which encodes to the same pattern again.
    if (!FLinear || FLinear->Typ != FTyp || FLinear->Checksum != FChecksum ||
        FLinear->Text != FText) {
        std::string pattern = EncodeLinear();
        FLinear = LinearResult{FTyp, FText, FChecksum, std::move(pattern)};
    }
    return FLinear->Pattern;
}

std::string TBarcode::EncodeLinear() {
    switch (FTyp) {
        case bcCode_2_5_interleaved:
            return EncodeInterleaved25(FText);
        case bcCode_2_5_industrial:
            return EncodeIndustrial25(FText);
        case bcCode_2_5_matrix:
            return EncodeMatrix25(FText);
        case bcCode39:
            return EncodeCode39(FText, FChecksum);
        case bcCode39Extended:
            return EncodeCode39Ext(FText, FChecksum);
        case bcCode128A:
        case bcCode128B:
        case bcCode128C:
            return EncodeCode128(FText, FTyp);
        case bcCode93:
            return EncodeCode93(FText);
        case bcCode93Extended:
            return EncodeCode93Ext(FText);
        case bcCodeMSI:
            return EncodeMSI(FText);
        case bcCodePostNet:
            return EncodePostNet(FText);
        case bcCodeCodabar:
            return EncodeCodabar(FText);
        case bcCodeEAN8:
        case bcCodeEAN13: {
            const std::string_view main = MainPart(FTyp, FText);
            std::string pattern =
                FTyp == bcCodeEAN8 ? EncodeEAN8(main, FChecksum) : EncodeEAN13(main, FChecksum);
            if (main.size() < FText.size())
                pattern += EncodeEanAddOn(std::string_view(FText).substr(main.size() + 1));
            return pattern;
        }
        default:
            break;
    }
    ThrowWrongType(FTyp);
}

TElementMetrics TBarcode::ElementMetrics(char code) const {
    const TElementCode element = DecodeElement(code);
    if (!element.Valid) ThrowInternalError();
    return {FWidths[element.WidthIndex], element.Kind};
}

std::string TBarcode::TypeName() const {
    return std::string(DataOf(FTyp).Name);
}

int TBarcode::Width() {
    const std::string& pattern = BuildPattern();
    if (TwoDimensional()) {
        const std::int64_t width = std::int64_t{ZintGrid().Columns} * FModul;
        if (!FitsInt(width)) ThrowTooLarge(": Barcode out of range");
        return static_cast<int>(width);
    }
    std::int64_t width = 0;
    for (char code : pattern) width += ElementMetrics(code).Width;
    if (!FitsInt(width)) ThrowTooLarge(": Barcode out of range");
    return static_cast<int>(width);
}

int TBarcode::SymbolHeight() {
    if (!TwoDimensional()) return FHeight;
    BuildPattern();
    return ZintGrid().Rows * FModul;
}

void TBarcode::PaintModules(Canvas& canvas, const TModuleGrid& grid) {
    // Modules are squares on the dot grid; turning them by an angle would
    // break that, so two-dimensional symbols are drawn upright only.
    if (FAngle != 0.0)
        ThrowBarcodeError(": Angle out of range", TMessage{MessageKind::CodeEncodingFailed, {}});
    const std::int64_t right = std::int64_t{FLeft} + std::int64_t{grid.Columns} * FModul;
    const std::int64_t bottom = std::int64_t{FTop} + std::int64_t{grid.Rows} * FModul;
    const std::int64_t captionBottom = std::int64_t{FTop} + CaptionLineOffset;
    if (!FitsInt(right) || !FitsInt(bottom) || !FitsInt(captionBottom))
        ThrowTooLarge(": Barcode out of range");

    TModuleSymbol symbol;
    symbol.Runs = grid.Runs;
    symbol.Left = FLeft;
    symbol.Top = FTop;
    symbol.Modul = FModul;
    symbol.ColorBar = FColorBar;
    const CanvasSettingsGuard guard(canvas);
    canvas.PaintModules(symbol);
    if (FShowText) PaintCaption(canvas);
}

void TBarcode::PaintBarcode(Canvas& canvas) {
    if (TwoDimensional()) {
        PaintModules(canvas, ZintGrid());
        return;
    }
    const std::string& pattern = BuildPattern();
    if (!std::isfinite(FAngle))
        ThrowBarcodeError(": Angle out of range", TMessage{MessageKind::CodeEncodingFailed, {}});

    // Every corner, turned by any angle, lies within this distance of the
    // anchor on each axis; refuse a symbol whose corners would leave the
    // canvas's integer plane instead of drawing it somewhere else.
    std::int64_t reach = std::abs(static_cast<std::int64_t>(FHeight));
    for (char code : pattern)
        reach += std::abs(static_cast<std::int64_t>(ElementMetrics(code).Width));
    if (FShowText) reach = std::max<std::int64_t>(reach, CaptionLineOffset);
    if (!FitsInt(FLeft - reach) || !FitsInt(FLeft + reach) || !FitsInt(FTop - reach) ||
        !FitsInt(FTop + reach)) {
        ThrowTooLarge(": Barcode out of range");
    }

    // The run borrows the pattern kept for the next copy and gives it back
    // when painting ends, also by an error: a long line's pattern is many
    // times the line's size and is not copied.
    TSymbolRun run;
    const bool borrowed = FLinear && &FLinear->Pattern == &pattern;
    if (borrowed) {
        run.Pattern = std::move(FLinear->Pattern);
    } else {
        run.Pattern = pattern;
    }
    struct GiveBack {
        std::optional<LinearResult>& Linear;
        TSymbolRun& Run;
        bool Borrowed;
        ~GiveBack() {
            if (Borrowed) Linear->Pattern = std::move(Run.Pattern);
        }
    } giveBack{FLinear, run, borrowed};

    run.Text = FText;
    run.Widths = FWidths;
    run.Left = FLeft;
    run.Top = FTop;
    run.Height = FHeight;
    run.Angle = FAngle;
    run.Color = FColor;
    run.ColorBar = FColorBar;

    const CanvasSettingsGuard guard(canvas);
    canvas.PaintSymbol(run);
    if (FShowText) PaintCaption(canvas);
}

void TBarcode::PaintCaption(Canvas& canvas) {
    canvas.Font.Size = CaptionFontSize;
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    canvas.TextOut(FLeft, FTop, FText);
    canvas.TextOut(FLeft, FTop + CaptionLineOffset, TypeName());
}
