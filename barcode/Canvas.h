#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "barcode/ModuleGrid.h"
#include "barcode/TextPiece.h"

// The drawing surface of one page. Coordinates are printer dots with y
// pointing down. Pen, brush and font are plain state that any caller may
// read, copy out and assign back; only the marks themselves are virtual.

using TColor = std::uint32_t;  // 0x00BBGGRR

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

enum TPenStyle : std::uint8_t { psSolid, psDot };

struct TPen {
    int Width = 1;
    TColor Color = clBlack;
    TPenStyle Style = psSolid;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TColor Color = clWhite;
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
    std::string Name;  // empty: the surface's default typeface
    int Size = 10;     // points
    bool Bold = false;
    TColor Color = clBlack;
    // Asked for every text a canvas measures: the name, dearest to
    // compare and the one least often changed, comes last.
    friend bool operator==(const TFont& a, const TFont& b) {
        return a.Size == b.Size && a.Bold == b.Bold && a.Color == b.Color && a.Name == b.Name;
    }
};

// Everything a symbol needs to be drawn, and its text: its element pattern with the four
// element widths, anchor, height, rotation and the two colours. A recording
// surface may keep a symbol in this form instead of as separate polygons;
// ForEachElementPolygon expands it into exactly the polygons that
// Canvas::PaintSymbol draws.
struct TSymbolRun {
    std::string Text;  // what the symbol says, for whoever reads it back
    std::string Pattern;
    std::array<int, 4> Widths{};
    int Left = 0;
    int Top = 0;
    int Height = 0;
    double Angle = 0.0;
    TColor Color = clWhite;
    TColor ColorBar = clBlack;
};

// A two-dimensional symbol: its dark modules as runs, each module Modul dots
// square, the symbol's top-left corner at (Left, Top). Light modules are
// paper and are not painted.
struct TModuleSymbol {
    std::vector<TModuleRun> Runs;
    int Left = 0;
    int Top = 0;
    int Modul = 1;
    TColor ColorBar = clBlack;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    // A closed polygon filled with the brush and outlined with the pen, so
    // that the outline's pixels belong to the shape.
    virtual void Polygon(const std::array<TPoint, 4>& corners) = 0;
    // Outline with the pen from (left, top) to (right, bottom) inclusive of
    // the outline, interior filled with the brush.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // Text with its top-left corner at (x, y), on the brush colour.
    virtual void TextOut(int x, int y, const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;
    // The same for a line given as its pieces. By default the pieces are
    // joined; a surface that can measure them as they are overrides both,
    // so that a long decoration is neither copied nor read for every block.
    virtual int LineWidth(const TTextLine& line);
    virtual void LineOut(int x, int y, const TTextLine& line);

    void MoveTo(int x, int y) { PenPos = {x, y}; }
    void LineTo(int x, int y);

    // Draws every element of a symbol. The default draws one polygon per
    // element with pen width 1 and the element's colour as pen and brush,
    // leaving those settings changed as the polygons need them; a surface
    // that records symbols compactly overrides it.
    virtual void PaintSymbol(const TSymbolRun& run);
    // Draws the dark modules of a two-dimensional symbol. The default draws
    // one polygon per run covering exactly its dots, with pen width 1 and
    // ColorBar as pen and brush; a recording surface overrides it.
    virtual void PaintModules(const TModuleSymbol& symbol);

protected:
    virtual void Line(TPoint from, TPoint to) = 0;

private:
    TPoint PenPos;
};
