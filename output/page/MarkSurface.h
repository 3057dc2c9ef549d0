#pragma once

#include <QPolygon>
#include <QRectF>
#include <vector>

#include "barcode/Canvas.h"
#include "output/page/RecordedPage.h"

// What replaying a page needs from where the marks go: a painter (preview,
// printer, image) or a PDF content stream. Every call marks opaque dots in
// printer dots, y growing downwards.
class MarkSurface {
public:
    virtual ~MarkSurface() = default;

    // Fills whole dots, each rectangle covering [left, left + width) x
    // [top, top + height).
    virtual void FillRects(const std::vector<QRectF>& rects, TColor colour) = 0;
    // A filled polygon outlined with the pen (bevelled corners).
    virtual void OutlinedPolygon(const QPolygon& polygon, TColor pen, int penWidth,
                                 TColor brush) = 0;
    // A line that is neither horizontal nor vertical; dotted lines mark
    // `dotLength` pen widths and skip as many.
    virtual void SlantedLine(TPoint from, TPoint to, TColor colour, int width, bool dotted,
                             int dotLength) = 0;
    // The text in its font and colour, its baseline Ascent dots below Y.
    virtual void Text(const TextMark& mark) = 0;
    // The dark modules of a two-dimensional symbol in its bar colour, each
    // module Modul x Modul dots. By default one rectangle per run.
    virtual void FillModules(const TModuleSymbol& symbol);
    // The bars of an upright linear symbol whose elements tile `strip`, one
    // after the other along it, each spanning it across; what the spaces
    // need has been done before. A surface that draws them as one piece
    // does so and says true; by default it says false, and the bars are
    // filled as rectangles together with the fills around them.
    virtual bool FillStrip(const QRectF& strip, const std::vector<QRectF>& bars, TColor colour);
};
