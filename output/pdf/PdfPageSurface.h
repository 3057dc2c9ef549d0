#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "output/page/MarkSurface.h"
#include "output/page/TextShaper.h"
#include "output/pdf/PdfGlyphFonts.h"

// Writes the marks of a page as PDF content operators in printer dots, y
// growing downwards: the page's content stream maps dots to points first.
// Fills keep the current fill colour between marks; anything that changes
// more of the graphics state does so inside q ... Q. Of a text wider than
// the page of pageWidth dots only the glyphs that can show on it are
// written. Two-dimensional symbols go in as stencil masks placed on whole
// dots, which costs far less to write and to read than a rectangle a run.
class PdfPageSurface final : public MarkSurface {
public:
    PdfPageSurface(std::string& content, TextShaper& shaper, PdfGlyphFonts& fonts, int pageWidth);

    void FillRects(const std::vector<QRectF>& rects, TColor colour) override;
    void OutlinedPolygon(const QPolygon& polygon, TColor pen, int penWidth, TColor brush) override;
    void SlantedLine(TPoint from, TPoint to, TColor colour, int width, bool dotted,
                     int dotLength) override;
    void Text(const TextMark& mark) override;
    // A symbol of up to MaxInlineMaskBytes is one stencil mask of one sample
    // per module, scaled to Modul dots a module; a larger one is filled run
    // by run.
    void FillModules(const TModuleSymbol& symbol) override;
    // A strip is one stencil mask of a single row, one sample per as many
    // dots as all its elements' widths are multiples of, stretched across
    // the strip; one that needs more than MaxInlineMaskBytes is filled bar
    // by bar.
    bool FillStrip(const QRectF& strip, const std::vector<QRectF>& bars, TColor colour) override;

    // The PDF format advises against inline images of more than 4 KB; the
    // mask goes in as two hexadecimal digits a byte.
    static constexpr std::size_t MaxInlineMaskBytes = 2048;

private:
    PdfGlyphFonts::Code CodeOf(const ShapedGlyph& glyph);
    PdfGlyphFonts::Code CodeOf(const TextShaper::PlainGlyph& glyph);
    // The glyphs of a text, shaped or plain, as one text object.
    template <typename Glyph>
    void WriteGlyphs(const TextMark& mark, qreal start, const std::vector<Glyph>& glyphs);
    void SetFillColour(TColor colour);
    void AppendColour(TColor colour);
    // FMask of `columns` x `rows` samples onto the unit square mapped by the
    // matrix a b c d e f, in the current fill colour.
    void PlaceMask(const std::array<double, 6>& matrix, int columns, int rows);

    std::string& FOut;
    TextShaper& FShaper;
    PdfGlyphFonts& FFonts;
    int FPageWidth;
    bool FFillSet = false;
    TColor FFill = clBlack;
    std::vector<ShapedGlyph> FGlyphs;
    std::vector<TextShaper::PlainGlyph> FPlainGlyphs;
    std::vector<unsigned char> FMask;
};
