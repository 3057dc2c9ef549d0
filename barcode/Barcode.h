#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "Canvas.h"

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
};

enum TElementKind : std::uint8_t { ekSpace, ekBar, ekShortBar };

// Every failure of the component; what() is the message shown to the user.
class EBarcodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

    // Builds the pattern afresh and sums its element widths.
    int Width();
    std::string BuildPattern();
    void PaintBarcode(Canvas& canvas);
    std::string TypeName() const;
    TElementMetrics ElementMetrics(char code) const;

private:
    void UpdateWidths();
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
};
