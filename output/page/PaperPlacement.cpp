/*
 * Converts a sheet's edges between points and whole device dots, rounding the near edges up and
 * the far edges down.
 */
#include "output/page/PaperPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PointsPerInch = 72;
// Margins come in points with a few decimals; a dot this close to whole is
// whole.
constexpr double Tolerance = 1e-6;

// Serves the left and top edges: 18.1 points at 600 dpi are 150.83 dots and become 151. Taking the
// tolerance off first keeps 150.0000001 at 150.
int DotsInside(double points, int resolution) {
    return static_cast<int>(std::ceil(points * resolution / PointsPerInch - Tolerance));
}

int DotsBefore(double points, int resolution) {
    return static_cast<int>(std::floor(points * resolution / PointsPerInch + Tolerance));
}

}  // namespace

TPaperPlacement PlaceOnDots(double paperWidth, double paperHeight, double left, double top,
                            double right, double bottom, TPageMetrics& metrics) {
    TPaperPlacement placement{paperWidth, paperHeight, DotsInside(left, metrics.ResolutionX),
                              DotsInside(top, metrics.ResolutionY)};
    metrics.PrintableLeft = placement.OffsetX;
    metrics.PrintableTop = placement.OffsetY;
    metrics.PaperWidth = std::max(0, DotsBefore(paperWidth, metrics.ResolutionX));
    metrics.PaperHeight = std::max(0, DotsBefore(paperHeight, metrics.ResolutionY));
    // Measured from the rounded offset to the rounded far edge, so both ends lie on the grid;
    // margins that cross give 0, not a negative size.
    metrics.PageWidth = std::max(0, DotsBefore(right, metrics.ResolutionX) - placement.OffsetX);
    metrics.PageHeight = std::max(0, DotsBefore(bottom, metrics.ResolutionY) - placement.OffsetY);
    return placement;
}

TPaperPlacement PageAsPaper(const TPageMetrics& metrics) {
    return {metrics.PageWidth * PointsPerInch / metrics.ResolutionX,
            metrics.PageHeight * PointsPerInch / metrics.ResolutionY, 0, 0};
}

double DeviceRowShift(double paperHeight, int resolution) {
    const double dots = paperHeight * resolution / PointsPerInch;
    const double shift = std::round(dots) - dots;
    // 7016.67 dots round to 7017, a shift of 0.33; a mere rounding error counts as no shift.
    return std::fabs(shift) < Tolerance ? 0 : shift;
}
