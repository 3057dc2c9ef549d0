/*
 * Gives surfaces without module or strip drawing of their own a fallback built on FillRects.
 */
#include "output/page/MarkSurface.h"

void MarkSurface::FillModules(const TModuleSymbol& symbol) {
    std::vector<QRectF> rects;
    rects.reserve(symbol.Runs.size());
    const qreal modul = symbol.Modul;
    // With Left 10 and Modul 3, a run at X 4 of Width 2 starts at 22 and is 6 dots wide.
    for (const TModuleRun& run : symbol.Runs)
        rects.emplace_back(symbol.Left + run.X * modul, symbol.Top + run.Y * modul,
                           run.Width * modul, run.Height * modul);
    FillRects(rects, symbol.ColorBar);
}

bool MarkSurface::FillStrip(const QRectF&, const std::vector<QRectF>&, TColor) {
    return false;
}
