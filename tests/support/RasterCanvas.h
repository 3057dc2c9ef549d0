#pragma once

#include <string>
#include <vector>

#include "barcode/Canvas.h"
#include "tests/support/GrayImage.h"

// A canvas that paints into a grayscale picture, one canvas unit per pixel,
// so that drawn symbols and pages can be handed to a reader. Polygons and
// rectangles are filled with the brush and outlined with the pen as on a
// printer (the outline's pixels belong to the shape); texts are not
// rasterised but kept, with the settings they were written with.
class RasterCanvas : public Canvas {
public:
    struct WrittenText {
        int X;
        int Y;
        std::string Text;
        TFont Font;
        TColor Background;
    };

    RasterCanvas(int width, int height);

    const GrayImage& Image() const { return FImage; }
    const std::vector<WrittenText>& Texts() const { return FTexts; }

    // Text extents: every byte is CharWidth wide, every line LineHeight tall.
    int CharWidth = 6;
    int LineHeight = 12;

    void Polygon(const std::array<TPoint, 4>& corners) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;

protected:
    void Line(TPoint from, TPoint to) override;

private:
    void Plot(int x, int y, TColor colour);
    void FillBox(int left, int top, int right, int bottom, TColor colour);

    GrayImage FImage;
    std::vector<WrittenText> FTexts;
};

// The gray level a colour (0x00BBGGRR) prints as.
std::uint8_t GrayOf(TColor colour);
