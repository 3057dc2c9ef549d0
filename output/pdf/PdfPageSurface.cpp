#include "output/pdf/PdfPageSurface.h"

#include <cmath>

#include "output/pdf/PdfSyntax.h"

namespace {

// TJ counts thousandths of an em; two decimals keep each glyph within a
// hundred-thousandth of an em of its place.
constexpr int AdjustmentDecimals = 2;
// Glyph origins lie on 1/64 of a dot.
constexpr int PositionDecimals = 6;

void AppendPoint(std::string& out, int x, int y) {
    AppendInteger(out, x);
    out.push_back(' ');
    AppendInteger(out, y);
    out.push_back(' ');
}

}  // namespace

PdfPageSurface::PdfPageSurface(std::string& content, TextShaper& shaper, PdfGlyphFonts& fonts,
                               int pageWidth)
    : FOut(content), FShaper(shaper), FFonts(fonts), FPageWidth(pageWidth) {}

void PdfPageSurface::AppendColour(TColor colour) {
    for (const int shift : {0, 8, 16}) {
        AppendNumber(FOut, static_cast<double>((colour >> shift) & 0xFF) / 255.0);
        FOut.push_back(' ');
    }
}

void PdfPageSurface::SetFillColour(TColor colour) {
    if (FFillSet && FFill == colour) return;
    AppendColour(colour);
    FOut += "rg\n";
    FFill = colour;
    FFillSet = true;
}

void PdfPageSurface::FillRects(const std::vector<QRectF>& rects, TColor colour) {
    SetFillColour(colour);
    for (const QRectF& rect : rects) {
        AppendNumber(FOut, rect.left());
        FOut.push_back(' ');
        AppendNumber(FOut, rect.top());
        FOut.push_back(' ');
        AppendNumber(FOut, rect.width());
        FOut.push_back(' ');
        AppendNumber(FOut, rect.height());
        FOut += " re\n";
    }
    FOut += "f\n";
}

void PdfPageSurface::OutlinedPolygon(const QPolygon& polygon, TColor pen, int penWidth,
                                     TColor brush) {
    if (polygon.isEmpty()) return;
    FOut += "q\n";
    AppendInteger(FOut, penWidth);
    FOut += " w 2 j\n";
    AppendColour(pen);
    FOut += "RG\n";
    AppendColour(brush);
    FOut += "rg\n";
    AppendPoint(FOut, polygon[0].x(), polygon[0].y());
    FOut += "m\n";
    for (qsizetype i = 1; i < polygon.size(); ++i) {
        AppendPoint(FOut, polygon[i].x(), polygon[i].y());
        FOut += "l\n";
    }
    FOut += "h B*\nQ\n";
}

void PdfPageSurface::SlantedLine(TPoint from, TPoint to, TColor colour, int width, bool dotted,
                                 int dotLength) {
    FOut += "q\n";
    AppendInteger(FOut, width);
    FOut += " w 2 J\n";
    if (dotted) {
        FOut.push_back('[');
        AppendInteger(FOut, static_cast<long long>(dotLength) * width);
        FOut.push_back(' ');
        AppendInteger(FOut, static_cast<long long>(dotLength) * width);
        FOut += "] 0 d\n";
    }
    AppendColour(colour);
    FOut += "RG\n";
    AppendPoint(FOut, from.x, from.y);
    FOut += "m ";
    AppendPoint(FOut, to.x, to.y);
    FOut += "l S\nQ\n";
}

void PdfPageSurface::Text(const TextMark& mark) {
    FShaper.Shape(mark.Font, mark.Text, FGlyphs, -mark.X, static_cast<qreal>(FPageWidth) - mark.X);
    if (FGlyphs.empty()) return;
    SetFillColour(mark.Colour);
    FOut += "BT\n";
    const double baseline = static_cast<double>(mark.Y) + mark.Ascent;
    int font = -1;
    double size = 0;
    bool inArray = false;
    double penX = 0;
    double penY = 0;
    for (const ShapedGlyph& glyph : FGlyphs) {
        const PdfGlyphFonts::Code code = FFonts.CodeFor(glyph);
        const double x = mark.X + glyph.X;
        const double y = baseline + glyph.Y;
        if (code.PdfFont != font || y != penY) {
            if (inArray) FOut += ">]TJ\n";
            if (code.PdfFont != font) {
                font = code.PdfFont;
                size = FShaper.Font(glyph.Font).pixelSize();
                FOut += FFonts.ResourceName(font);
                FOut.push_back(' ');
                AppendNumber(FOut, size, PositionDecimals);
                FOut += " Tf\n";
            }
            // The page grows downwards; the text matrix turns glyphs upright.
            FOut += "1 0 0 -1 ";
            AppendNumber(FOut, x, PositionDecimals);
            FOut.push_back(' ');
            AppendNumber(FOut, y, PositionDecimals);
            FOut += " Tm\n[<";
            inArray = true;
            penX = x;
        } else if (size > 0) {
            // TJ moves the pen left by a thousandth of the font size per
            // unit; the pen goes where the rounded number puts it.
            const double scale = std::pow(10.0, AdjustmentDecimals);
            const double adjustment = std::round((penX - x) * 1000.0 / size * scale) / scale;
            if (adjustment != 0) {
                FOut.push_back('>');
                AppendNumber(FOut, adjustment, AdjustmentDecimals);
                FOut.push_back('<');
                penX -= adjustment * size / 1000.0;
            }
        }
        AppendHexByte(FOut, code.Byte);
        penX += FFonts.Advance(code) * size;
        penY = y;
    }
    FOut += ">]TJ\nET\n";
}
