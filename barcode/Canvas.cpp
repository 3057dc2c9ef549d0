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

void Canvas::PaintModules(const TModuleSymbol& symbol) {
    Pen.Width = 1;
    Pen.Color = symbol.ColorBar;
    Brush.Color = symbol.ColorBar;
    for (const TModuleRun& run : symbol.Runs) {
        const int left = symbol.Left + run.X * symbol.Modul;
        const int top = symbol.Top + run.Y * symbol.Modul;
        const int right = left + run.Width * symbol.Modul - 1;
        const int bottom = top + run.Height * symbol.Modul - 1;
        Polygon({{{left, top}, {left, bottom}, {right, bottom}, {right, top}}});
    }
}

int Canvas::LineWidth(const TTextLine& line) {
    return TextWidth(line.Joined());
}

void Canvas::LineOut(int x, int y, const TTextLine& line) {
    TextOut(x, y, line.Joined());
}
