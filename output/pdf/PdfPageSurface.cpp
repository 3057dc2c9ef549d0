#include "output/pdf/PdfPageSurface.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <numeric>
#include <utility>

#include "output/pdf/PdfSyntax.h"

namespace {

// TJ counts thousandths of an em; two decimals keep each glyph within a
// hundred-thousandth of an em of its place.
constexpr double AdjustmentScale = 100;
// Glyph origins lie on 1/64 of a dot.
constexpr int PositionDecimals = 6;
// How far a symbol's mask stays inside its box, in dots: far more than the
// rounding of the page's scale, far less than the half dot at which a
// dot's centre would change sides.
constexpr double MaskInset = 1.0 / 64;
constexpr int InsetDecimals = 6;

// Adjustments below this many hundredths are written by WriteHundredths.
constexpr double WrittenHundredths = 1e9;

// A number of hundredths, fewer than WrittenHundredths, as AppendNumber
// writes it with two decimals, from `at` on; returns where it ends. The
// pen's adjustments come one a glyph.
char* WriteHundredths(char* at, long long units) {
    if (units < 0) {
        *at++ = '-';
        units = -units;
    }
    at = std::to_chars(at, at + 20, units / 100).ptr;
    const auto fraction = static_cast<int>(units % 100);
    if (fraction == 0) return at;
    *at++ = '.';
    *at++ = static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) *at++ = static_cast<char>('0' + fraction % 10);
    return at;
}

void AppendPoint(std::string& out, int x, int y) {
    AppendInteger(out, x);
    out.push_back(' ');
    AppendInteger(out, y);
    out.push_back(' ');
}

// The symbol's size in modules: as far as its dark runs reach.
std::pair<int, int> ModuleExtent(const TModuleSymbol& symbol) {
    int columns = 0;
    int rows = 0;
    for (const TModuleRun& run : symbol.Runs) {
        columns = std::max(columns, run.X + run.Width);
        rows = std::max(rows, run.Y + run.Height);
    }
    return {columns, rows};
}

// One bit a module, rows from the top, each row padded to whole bytes; a
// dark module is 0, which a stencil mask paints in the fill colour.
void BuildMask(const TModuleSymbol& symbol, int rows, std::size_t rowBytes,
               std::vector<unsigned char>& mask) {
    mask.assign(rowBytes * static_cast<std::size_t>(rows), 0xFF);
    for (const TModuleRun& run : symbol.Runs) {
        for (int y = run.Y; y < run.Y + run.Height; ++y) {
            unsigned char* row = mask.data() + rowBytes * static_cast<std::size_t>(y);
            for (int x = run.X; x < run.X + run.Width; ++x)
                row[x >> 3] &= static_cast<unsigned char>(~(0x80u >> (x & 7)));
        }
    }
}

}  // namespace

PdfPageSurface::PdfPageSurface(std::string& content, TextShaper& shaper, PdfGlyphFonts& fonts,
                               int pageWidth)
    : FOut(content), FShaper(shaper), FFonts(fonts), FPageWidth(pageWidth) {}

void PdfPageSurface::AppendColour(TColor colour) {
    // Black and white take turns on every label.
    if (colour == 0x000000 || colour == 0xFFFFFF) {
        FOut += colour == 0 ? "0 0 0 " : "1 1 1 ";
        return;
    }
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
    const qreal start = mark.X + mark.TextX;
    const qreal to = static_cast<qreal>(FPageWidth) - start;
    // A plain text's glyphs each stand for one character: they come without
    // building a glyph record for each.
    if (mark.Plain && FShaper.PlacePlain(mark.Font, mark.Text, FPlainGlyphs, -start, to)) {
        WriteGlyphs(mark, start, FPlainGlyphs);
        return;
    }
    FShaper.Shape(mark.Font, mark.Text, FGlyphs, -start, to);
    WriteGlyphs(mark, start, FGlyphs);
}

PdfGlyphFonts::Code PdfPageSurface::CodeOf(const ShapedGlyph& glyph) {
    return FFonts.CodeFor(glyph);
}

PdfGlyphFonts::Code PdfPageSurface::CodeOf(const TextShaper::PlainGlyph& glyph) {
    return FFonts.CodeFor(glyph.Font, glyph.Glyph, glyph.Character);
}

template <typename Glyph>
void PdfPageSurface::WriteGlyphs(const TextMark& mark, qreal start,
                                 const std::vector<Glyph>& glyphs) {
    if (glyphs.empty()) return;
    SetFillColour(mark.Colour);
    // A text laid out whole may join several characters into one glyph,
    // split one into several, or show different characters by one glyph:
    // no map from glyphs to characters can tell such a text as written, so
    // it carries its characters along, which is what readers give back.
    // Readers take such a text for one in the order of its glyphs, so a
    // right-to-left one is told by the characters of its glyphs instead.
    const bool actualText = !mark.Plain && !mark.Text.isRightToLeft();
    if (actualText) {
        FOut += "/Span << /ActualText ";
        AppendTextString(FOut,
                         std::u16string_view(reinterpret_cast<const char16_t*>(mark.Text.utf16()),
                                             static_cast<std::size_t>(mark.Text.size())));
        FOut += " >> BDC\n";
    }
    FOut += "BT\n";
    const double baseline = static_cast<double>(mark.Y) + mark.Ascent;
    int font = -1;
    double size = 0;
    bool inArray = false;
    double penX = 0;
    double penY = 0;
    // The glyphs' adjustments and codes gather here and go out together.
    char run[1024];
    char* at = run;
    const auto flush = [&] {
        FOut.append(run, static_cast<std::size_t>(at - run));
        at = run;
    };
    for (const Glyph& glyph : glyphs) {
        // Room for one glyph's adjustment and code.
        if (at - run > static_cast<std::ptrdiff_t>(sizeof run) - 48) flush();
        const PdfGlyphFonts::Code code = CodeOf(glyph);
        const double x = start + glyph.X;
        double y = baseline;
        if constexpr (requires { glyph.Y; }) y += glyph.Y;
        if (code.PdfFont != font || y != penY) {
            flush();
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
            constexpr double scale = AdjustmentScale;
            const double units = std::round((penX - x) * 1000.0 / size * scale);
            if (units != 0) {
                const double adjustment = units / scale;
                *at++ = '>';
                if (std::fabs(units) < WrittenHundredths) {
                    at = WriteHundredths(at, static_cast<long long>(units));
                } else {
                    flush();
                    AppendNumber(FOut, adjustment, 2);
                }
                *at++ = '<';
                penX -= adjustment * size / 1000.0;
            }
        }
        static constexpr char Digits[] = "0123456789ABCDEF";
        *at++ = Digits[code.Byte >> 4];
        *at++ = Digits[code.Byte & 0xF];
        penX += code.Advance * size;
        penY = y;
    }
    flush();
    FOut += ">]TJ\nET\n";
    if (actualText) FOut += "EMC\n";
}

void PdfPageSurface::FillModules(const TModuleSymbol& symbol) {
    const auto [columns, rows] = ModuleExtent(symbol);
    if (columns == 0 || rows == 0) return;
    const std::size_t rowBytes = (static_cast<std::size_t>(columns) + 7) / 8;
    if (rowBytes * static_cast<std::size_t>(rows) > MaxInlineMaskBytes) {
        MarkSurface::FillModules(symbol);
        return;
    }
    BuildMask(symbol, rows, rowBytes, FMask);
    SetFillColour(symbol.ColorBar);
    // The image's unit square, its first row on top, onto the symbol's box
    // drawn in by a fraction of a dot on every side. Renderers that sample
    // dot centres (ghostscript) and renderers that round the box outwards
    // to whole dots (poppler, MuPDF) then cover the same dots, Modul of them
    // a module; on the box's very edges the dots of the matrix to points
    // would tip the latter over by one.
    const double width = static_cast<double>(columns) * symbol.Modul - 2 * MaskInset;
    const double height = static_cast<double>(rows) * symbol.Modul - 2 * MaskInset;
    PlaceMask({width, 0, 0, -height, symbol.Left + MaskInset, symbol.Top + MaskInset + height},
              columns, rows);
}

bool PdfPageSurface::FillStrip(const QRectF& strip, const std::vector<QRectF>& bars,
                               TColor colour) {
    const bool horizontal = std::all_of(bars.begin(), bars.end(), [&](const QRectF& bar) {
        return bar.top() == strip.top() && bar.height() == strip.height();
    });
    // Where a rectangle starts along the strip and how long it is there, in
    // whole dots.
    const auto along = [&](const QRectF& r) {
        return horizontal ? std::pair(static_cast<int>(r.left() - strip.left()),
                                      static_cast<int>(r.width()))
                          : std::pair(static_cast<int>(r.top() - strip.top()),
                                      static_cast<int>(r.height()));
    };
    // Every edge of a bar lies on an edge of an element, so a sample of the
    // greatest common divisor of the bars' starts and lengths and of the
    // strip's length is as coarse as the mask can be.
    const int length = along(strip).second;
    if (length <= 0) return false;
    // The largest power of two that divides them all is their greatest
    // common divisor when some bar is just that long, as with most modules;
    // then shifts stand in for divisions.
    unsigned all = static_cast<unsigned>(length);
    for (const QRectF& bar : bars) {
        const auto [from, size] = along(bar);
        all |= static_cast<unsigned>(from) | static_cast<unsigned>(size);
    }
    const int shift = std::countr_zero(all);
    int sample = 1 << shift;
    if (std::none_of(bars.begin(), bars.end(),
                     [&](const QRectF& bar) { return along(bar).second == sample; })) {
        sample = length;
        for (const QRectF& bar : bars) {
            const auto [from, size] = along(bar);
            if (from % sample != 0) sample = std::gcd(sample, from);
            if (size % sample != 0) sample = std::gcd(sample, size);
        }
    }
    const bool shifts = sample == 1 << shift;
    const auto samplesIn = [&](int dots) { return shifts ? dots >> shift : dots / sample; };
    const int samples = samplesIn(length);
    const auto rowBytes = static_cast<std::size_t>(samples + 7) / 8;
    if (rowBytes > MaxInlineMaskBytes) return false;
    FMask.assign(rowBytes, 0xFF);
    for (const QRectF& bar : bars) {
        const auto [from, size] = along(bar);
        const int end = samplesIn(from + size);
        for (int x = samplesIn(from); x < end; ++x)
            FMask[static_cast<std::size_t>(x >> 3)] &=
                static_cast<unsigned char>(~(0x80u >> (x & 7)));
    }
    SetFillColour(colour);
    // The row's unit square goes onto the strip drawn in by the same
    // fraction of a dot as a symbol's box; a strip down the page takes the
    // row along its height.
    const double width = strip.width() - 2 * MaskInset;
    const double height = strip.height() - 2 * MaskInset;
    const double left = strip.left() + MaskInset;
    const double top = strip.top() + MaskInset;
    if (horizontal)
        PlaceMask({width, 0, 0, height, left, top}, samples, 1);
    else
        PlaceMask({0, height, width, 0, left, top}, samples, 1);
    return true;
}

void PdfPageSurface::PlaceMask(const std::array<double, 6>& matrix, int columns, int rows) {
    FOut += "q\n";
    for (const double value : matrix) {
        AppendNumber(FOut, value, InsetDecimals);
        FOut.push_back(' ');
    }
    FOut += "cm\nBI /IM true /W ";
    AppendInteger(FOut, columns);
    FOut += " /H ";
    AppendInteger(FOut, rows);
    // Hexadecimal data can hold no "EI", so every reader finds the end.
    FOut += " /BPC 1 /I false /F /AHx ID\n";
    AppendHexBytes(FOut, FMask.data(), FMask.size());
    FOut += ">\nEI\nQ\n";
}
