#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "Canvas.h"
#include "ModuleGrid.h"
#include "text/Message.h"

class TZintAhead;

enum TBarcodeType : std::uint8_t {
    bcCode_2_5_interleaved,
    bcCode_2_5_industrial,
    bcCode_2_5_matrix,
    bcCode39,
    bcCode39Extended,
    bcCode128A,
    bcCode128B,
    bcCode128C,
    bcCode93,
    bcCode93Extended,
    bcCodeMSI,
    bcCodePostNet,
    bcCodeCodabar,
    bcCodeEAN8,
    bcCodeEAN13,
    // Encoded by libzint; the two-dimensional ones first.
    bcCodeQR,
    bcCodeDataMatrix,
    bcCodeGS1DataMatrix,
    bcCodePDF417,
    bcCodeAztec,
    bcCodeUPCA,
    bcCodeUPCE,
    bcCodeGS1_128,
    bcCodeITF14,
    bcCode128Auto,
};

// QR Code's error correction level.
enum TQRLevel : std::uint8_t { qrLevelL, qrLevelM, qrLevelQ, qrLevelH };

enum TElementKind : std::uint8_t { ekSpace, ekBar, ekShortBar };

// Every failure of the component. what() is the component's own English
// message (with libzint's own text, for whoever debugs); Message() says the
// same in the program's words, which is all that the user is shown.
class EBarcodeError : public EMessageError {
public:
    EBarcodeError(const std::string& what, TMessage message)
        : EMessageError(what, std::move(message)) {}
    explicit EBarcodeError(TMessage message) : EMessageError(std::move(message)) {}
};

struct TElementMetrics {
    int Width;
    TElementKind Kind;
};

class TBarcode {
public:
    int Height() const { return FHeight; }
    void setHeight(int value) { FHeight = value; }
    const std::string& Text() const { return FText; }
    void setText(std::string value) { FText = std::move(value); }
    int Top() const { return FTop; }
    void setTop(int value) { FTop = value; }
    int Left() const { return FLeft; }
    void setLeft(int value) { FLeft = value; }
    int Modul() const { return FModul; }
    void setModul(int value);
    double Ratio() const { return FRatio; }
    void setRatio(double value) { FRatio = value; }
    TBarcodeType Typ() const { return FTyp; }
    void setTyp(TBarcodeType value) { FTyp = value; }
    bool Checksum() const { return FChecksum; }
    void setChecksum(bool value) { FChecksum = value; }
    double Angle() const { return FAngle; }
    void setAngle(double value) { FAngle = value; }
    bool ShowText() const { return FShowText; }
    void setShowText(bool value) { FShowText = value; }
    TColor Color() const { return FColor; }
    void setColor(TColor value) { FColor = value; }
    TColor ColorBar() const { return FColorBar; }
    void setColorBar(TColor value) { FColorBar = value; }
    TQRLevel QRLevel() const { return FQRLevel; }
    void setQRLevel(TQRLevel value) { FQRLevel = value; }
    // Data Matrix in a rectangle instead of a square.
    bool DMRectangular() const { return FDMRectangular; }
    void setDMRectangular(bool value) { FDMRectangular = value; }
    // Where libzint's symbols are taken from while it is set: encoded ahead
    // on another thread. It must outlive the barcode's use of it.
    void setZintAhead(TZintAhead* ahead) { FZintAhead = ahead; }

    // QR Code, Data Matrix, PDF417 and Aztec: Modul is the side of a square
    // module, the height follows from the rows and Height is not used.
    bool TwoDimensional() const;

    // Builds the pattern afresh and sums its element widths.
    int Width();
    // How tall the drawn symbol is: Height, or for a two-dimensional symbol
    // its rows of modules (which encodes it, with the errors of drawing).
    int SymbolHeight();
    // A two-dimensional symbol has no element pattern: for one this encodes
    // the text, raising what drawing would raise, and returns "".
    const std::string& BuildPattern();
    void PaintBarcode(Canvas& canvas);
    std::string TypeName() const;
    TElementMetrics ElementMetrics(char code) const;

private:
    void UpdateWidths();
    // The libzint symbol of the current settings; the last one is kept, as
    // composition measures and draws every copy of the same text.
    const TModuleGrid& ZintGrid();
    // The pattern of the current text in one of the fifteen symbologies;
    // may complete the text as the symbology needs.
    std::string EncodeLinear();
    void PaintModules(Canvas& canvas, const TModuleGrid& grid);
    void PaintCaption(Canvas& canvas);

    int FHeight = 0;
    std::string FText;
    int FTop = 0;
    int FLeft = 0;
    int FModul = 1;
    double FRatio = 2.0;
    TBarcodeType FTyp = bcCodeEAN13;
    bool FChecksum = false;
    bool FShowText = false;
    double FAngle = 0.0;
    TColor FColor = clWhite;
    TColor FColorBar = clBlack;
    std::array<int, 4> FWidths{};
    TQRLevel FQRLevel = qrLevelM;
    bool FDMRectangular = false;

    struct ZintResult {
        TBarcodeType Typ;
        std::string Text;
        TQRLevel QRLevel;
        bool DMRectangular;
        TModuleGrid Grid;
    };
    std::optional<ZintResult> FZint;
    TZintAhead* FZintAhead = nullptr;
    // The last pattern, as a symbol is measured before it is drawn.
    struct LinearResult {
        TBarcodeType Typ;
        std::string Text;
        bool Checksum;
        std::string Pattern;
    };
    std::optional<LinearResult> FLinear;
};
