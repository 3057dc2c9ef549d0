#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "barcode/Canvas.h"
#include "barcode/Elements.h"

// Expands a symbol into one quadrilateral per element, in pattern order:
// corners (x,0), (x,h), (x+w-1,h), (x+w-1,0) in the symbol's own frame,
// turned counter-clockwise by Angle about the anchor (halves round to even)
// and moved to (Left, Top). Short bars hang from the top edge and are two
// fifths of Height tall. Calls f(corners, colour) for every element.
//
// The coordinates of a run built by TBarcode::PaintBarcode always fit the
// int plane; it checks that before painting.
template <class F>
void ForEachElementPolygon(const TSymbolRun& run, F&& f) {
    const std::int64_t fullHeight = run.Height;
    const std::int64_t shortHeight = fullHeight * 2 / 5;
    auto elementHeight = [&](TElementKind kind) {
        return kind == ekShortBar ? shortHeight : fullHeight;
    };
    auto elementColour = [&](TElementKind kind) {
        return kind == ekSpace ? run.Color : run.ColorBar;
    };

    std::int64_t x = 0;
    if (run.Angle == 0.0) {
        const std::int64_t top = run.Top;
        for (char code : run.Pattern) {
            const TElementCode element = DecodeElement(code);
            if (!element.Valid) ThrowInternalError();
            const std::int64_t width = run.Widths[element.WidthIndex];
            const int left = static_cast<int>(run.Left + x);
            const int right = static_cast<int>(run.Left + x + width - 1);
            const int bottom = static_cast<int>(top + elementHeight(element.Kind));
            const std::array<TPoint, 4> corners{
                {{left, run.Top}, {left, bottom}, {right, bottom}, {right, run.Top}}};
            f(corners, elementColour(element.Kind));
            x += width;
        }
        return;
    }

    // Whole turns first: a huge angle times pi would overflow to infinity
    // and give no sine at all. fmod is exact: an angle within one turn is
    // used as it is.
    if (!std::isfinite(run.Angle)) ThrowInternalError();
    const double radians = std::fmod(run.Angle, 360.0) * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    auto place = [&](std::int64_t px, std::int64_t py) {
        const double fx = static_cast<double>(px);
        const double fy = static_cast<double>(py);
        const auto rx = static_cast<std::int64_t>(std::nearbyint(fx * cosine + fy * sine));
        const auto ry = static_cast<std::int64_t>(std::nearbyint(-fx * sine + fy * cosine));
        return TPoint{static_cast<int>(rx + run.Left), static_cast<int>(ry + run.Top)};
    };
    for (char code : run.Pattern) {
        const TElementCode element = DecodeElement(code);
        if (!element.Valid) ThrowInternalError();
        const std::int64_t width = run.Widths[element.WidthIndex];
        const std::int64_t height = elementHeight(element.Kind);
        const std::int64_t right = x + width - 1;
        const std::array<TPoint, 4> corners{
            {place(x, 0), place(x, height), place(right, height), place(right, 0)}};
        f(corners, elementColour(element.Kind));
        x += width;
    }
}
