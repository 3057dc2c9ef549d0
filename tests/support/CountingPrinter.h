#pragma once

#include <array>
#include <string>

#include "barcode/Canvas.h"
#include "layout/VirtualPrinter.h"

// A virtual printer that keeps nothing but counts pages and marks, with
// fixed text metrics, for measuring or fuzzing composition in the core alone.
class CountingCanvas final : public Canvas {
public:
    CountingCanvas(int charWidth, int textHeight)
        : FCharWidth(charWidth), FTextHeight(textHeight) {}

    long long Marks = 0;

    void Polygon(const std::array<TPoint, 4>&) override { ++Marks; }
    void Rectangle(int, int, int, int) override { ++Marks; }
    void TextOut(int, int, const std::string&) override { ++Marks; }
    int TextWidth(const std::string& text) override {
        return FCharWidth * static_cast<int>(text.size());
    }
    int TextHeight(const std::string&) override { return FTextHeight; }
    void PaintSymbol(const TSymbolRun&) override { ++Marks; }
    void PaintModules(const TModuleSymbol&) override { ++Marks; }

protected:
    void Line(TPoint, TPoint) override { ++Marks; }

private:
    int FCharWidth;
    int FTextHeight;
};

class CountingPrinter final : public VirtualPrinter {
public:
    CountingPrinter(int charWidth, int textHeight) : Surface(charWidth, textHeight) {}

    CountingCanvas Surface;
    int Pages = 0;

    void BeginDoc() override { Pages = 1; }
    void NewPage() override { ++Pages; }
    void EndDoc() override {}
    void setTitle(const std::string&) override {}
    Canvas& canvas() override { return Surface; }
    int PageCount() const override { return Pages; }
};
