#include "barcode/Canvas.h"

#include "barcode/SymbolRun.h"

void Canvas::LineTo(int x, int y) {
    const TPoint to{x, y};
    Line(PenPos, to);
    PenPos = to;
}

void Canvas::PaintSymbol(const TSymbolRun& run) {
    Pen.Width = 1;
    ForEachElementPolygon(run, [this](const std::array<TPoint, 4>& corners, TColor colour) {
        Pen.Color = colour;
        Brush.Color = colour;
        Polygon(corners);
    });
}
