#pragma once

#include <QFont>
#include <QString>
#include <array>
#include <variant>
#include <vector>

#include "barcode/Canvas.h"

// The marks a recorded page is made of, in printer dots. Each mark carries
// the pen, brush and font it was drawn with, so that a page replays without
// any state of its own. A symbol is kept as its run (pattern and geometry),
// not as one polygon per element.
struct PolygonMark {
    std::array<TPoint, 4> Corners;
    TPen Pen;
    TColor Brush = clWhite;
};

// Left..Right and Top..Bottom inclusive, normalised.
struct RectangleMark {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    TPen Pen;
    TColor Brush = clWhite;
};

struct LineMark {
    TPoint From;
    TPoint To;
    TPen Pen;
};

// Text with its top-left corner at (X, Y) on a box of Width x Height in the
// background colour; Ascent places the baseline. The font's size is in dots.
// Of a line far wider than the page only the characters that can show are
// kept in Text, the first of them TextX dots right of X, where the whole
// line puts it. Plain tells that the recorder laid the line out from its
// characters each shaped alone (no neighbours that kern or join), which a
// shaper of the same font need not find out again.
struct TextMark {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int Ascent = 0;
    QString Text;
    QFont Font;
    TColor Colour = clBlack;
    TColor Background = clWhite;
    qreal TextX = 0;
    bool Plain = false;
};

struct SymbolMark {
    TSymbolRun Run;
};

// A two-dimensional symbol as its runs of dark modules.
struct ModulesMark {
    TModuleSymbol Symbol;
};

using PageMark =
    std::variant<PolygonMark, RectangleMark, LineMark, TextMark, SymbolMark, ModulesMark>;

struct RecordedPage {
    std::vector<PageMark> Marks;
};
