#include "tests/support/RasterCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

RasterCanvas::RasterCanvas(int width, int height) : FImage(width, height) {}

std::uint8_t GrayOf(TColor colour) {
    const unsigned red = colour & 0xFF;
    const unsigned green = (colour >> 8) & 0xFF;
    const unsigned blue = (colour >> 16) & 0xFF;
    return static_cast<std::uint8_t>((red * 299 + green * 587 + blue * 114) / 1000);
}

void RasterCanvas::Plot(int x, int y, TColor colour) {
    if (x < 0 || y < 0 || x >= FImage.Width || y >= FImage.Height) return;
    FImage.At(x, y) = GrayOf(colour);
}

void RasterCanvas::FillBox(int left, int top, int right, int bottom, TColor colour) {
    const int x0 = std::max(std::min(left, right), 0);
    const int x1 = std::min(std::max(left, right), FImage.Width - 1);
    const int y0 = std::max(std::min(top, bottom), 0);
    const int y1 = std::min(std::max(top, bottom), FImage.Height - 1);
    const std::uint8_t gray = GrayOf(colour);
    for (int y = y0; y <= y1; ++y) {
        std::fill(&FImage.At(x0, y), &FImage.At(x0, y) + std::max(x1 - x0 + 1, 0), gray);
    }
}

namespace {

bool AxisAligned(const std::array<TPoint, 4>& c) {
    return (c[0].x == c[1].x && c[2].x == c[3].x && c[1].y == c[2].y && c[3].y == c[0].y) ||
           (c[0].y == c[1].y && c[2].y == c[3].y && c[1].x == c[2].x && c[3].x == c[0].x);
}

double DistanceToSegment(double px, double py, TPoint a, TPoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 == 0 ? 0 : std::clamp(((px - a.x) * dx + (py - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

// Inside the convex quadrilateral or on its one-pixel outline.
bool Covers(const std::array<TPoint, 4>& c, int x, int y) {
    bool anyPositive = false;
    bool anyNegative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const TPoint a = c[i];
        const TPoint b = c[(i + 1) % 4];
        const long long cross = static_cast<long long>(b.x - a.x) * (y - a.y) -
                                static_cast<long long>(b.y - a.y) * (x - a.x);
        anyPositive |= cross > 0;
        anyNegative |= cross < 0;
    }
    if (!(anyPositive && anyNegative)) return true;
    for (std::size_t i = 0; i < 4; ++i) {
        if (DistanceToSegment(x, y, c[i], c[(i + 1) % 4]) <= 0.5) return true;
    }
    return false;
}

}  // namespace

void RasterCanvas::Polygon(const std::array<TPoint, 4>& corners) {
    // Filled by the brush and outlined by the pen; the element painter gives
    // both the same colour, other callers may not.
    if (AxisAligned(corners)) {
        const auto [minX, maxX] =
            std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
        const auto [minY, maxY] =
            std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        FillBox(minX, minY, maxX, maxY, Brush.Color);
    } else {
        int minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
        for (const TPoint& p : corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        for (int y = std::max(minY, 0); y <= std::min(maxY, FImage.Height - 1); ++y) {
            for (int x = std::max(minX, 0); x <= std::min(maxX, FImage.Width - 1); ++x) {
                if (Covers(corners, x, y)) Plot(x, y, Brush.Color);
            }
        }
    }
    if (Pen.Width <= 0 || Pen.Color == Brush.Color) return;
    for (std::size_t i = 0; i < 4; ++i) Line(corners[i], corners[(i + 1) % 4]);
}

void RasterCanvas::Rectangle(int left, int top, int right, int bottom) {
    FillBox(left, top, right, bottom, Brush.Color);
    if (Pen.Width <= 0) return;
    Line({left, top}, {right, top});
    Line({right, top}, {right, bottom});
    Line({right, bottom}, {left, bottom});
    Line({left, bottom}, {left, top});
}

void RasterCanvas::TextOut(int x, int y, const std::string& text) {
    FTexts.push_back({x, y, text, Font, Brush.Color});
}

int RasterCanvas::TextWidth(const std::string& text) {
    return static_cast<int>(text.size()) * CharWidth;
}

int RasterCanvas::TextHeight(const std::string&) {
    return LineHeight;
}

void RasterCanvas::Line(TPoint from, TPoint to) {
    // Bresenham, both end points included.
    int x = from.x;
    int y = from.y;
    const int dx = std::abs(to.x - from.x);
    const int dy = -std::abs(to.y - from.y);
    const int stepX = from.x < to.x ? 1 : -1;
    const int stepY = from.y < to.y ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Plot(x, y, Pen.Color);
        if (x == to.x && y == to.y) break;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}
