#pragma once

#include <QRect>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "output/page/MarkSurface.h"
#include "output/page/TextInk.h"

// A window of the page and which of its rows are kept: all of them, or,
// for a linear symbol that reads the same along every row of its bars, a
// reader's worth of rows spread over it.
struct RasterWindow {
    QRect Area;
    std::vector<int> Rows;  // page rows kept, ascending; empty keeps every row
};

// The dots of a page that matter for reading its symbols, and only those:
// windows of the page, each a raster of one byte per printer dot of its kept
// rows, 0 for ink and 255 for paper (a mono printer's dots, as a reader sees
// them). Replay marks them exactly as it marks a printer's page or a PDF.
class SymbolRaster final : public MarkSurface {
public:
    // The windows in page dots; each starts as blank paper.
    explicit SymbolRaster(std::vector<RasterWindow> windows);

    const QRect& Window(std::size_t index) const { return FWindows[index].Area; }
    // The kept rows of a window, one after the other.
    const std::vector<std::uint8_t>& Dots(std::size_t index) const { return FDots[index]; }
    int RowCount(std::size_t index) const { return static_cast<int>(FWindows[index].Rows.size()); }
    // Whether the page dot (x, y) of a window is ink; a row not kept is paper.
    bool Ink(std::size_t index, int x, int y) const;

    void FillRects(const std::vector<QRectF>& rects, TColor colour) override;
    void OutlinedPolygon(const QPolygon& polygon, TColor pen, int penWidth, TColor brush) override;
    void SlantedLine(TPoint from, TPoint to, TColor colour, int width, bool dotted,
                     int dotLength) override;
    void Text(const TextMark& mark) override;

private:
    // The windows that may meet a box of the page.
    std::vector<std::size_t> Near(const QRect& box) const;
    // Paints through a painter onto the part of each window the box meets.
    template <class Paint>
    void PaintThrough(const QRect& box, Paint&& paint);

    // Where page row y is kept in a window, or -1.
    int RowIndex(std::size_t index, int y) const;

    std::vector<RasterWindow> FWindows;
    std::vector<std::vector<std::uint8_t>> FDots;
    std::unordered_map<int, std::vector<std::size_t>> FBands;
    TextInk FTextInk;
};
