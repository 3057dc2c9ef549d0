#pragma once

#include "layout/PageMetrics.h"
#include "text/Export.h"

// Where the composed page sits on the sheet: the sheet in points (1/72
// inch) as it lies in the chosen orientation, and the page's top left corner
// in whole device dots from the sheet's top left corner.
struct TPaperPlacement {
    double PaperWidth = 0;
    double PaperHeight = 0;
    int OffsetX = 0;
    int OffsetY = 0;
    friend bool operator==(const TPaperPlacement&, const TPaperPlacement&) = default;
};

// The printable area of a sheet, given in points, on the device's dot grid:
// its edges move inwards to the nearest whole dot, so that every dot of the
// page is a dot of the device and no dot lies outside what the printer can
// mark. Fills the page size of `metrics` from its resolutions, and its
// printable offset with the placement's, so that lengths measured on the
// paper (label sheets, calibration) and the page's place on the sheet agree.
TARROWBY_EXPORT TPaperPlacement PlaceOnDots(double paperWidth, double paperHeight, double left,
                                            double top, double right, double bottom,
                                            TPageMetrics& metrics);

// The sheet that is the page itself: what a PDF without a printer gets.
TARROWBY_EXPORT TPaperPlacement PageAsPaper(const TPageMetrics& metrics);

// How far the device's dot rows are shifted up against the sheet's top edge,
// in dots at `resolution`: a raster device makes the sheet a whole number of
// rows, the nearest to its height, and counts them from the sheet's bottom
// edge, where PostScript and PDF have their origin. On a sheet that is not
// whole dots tall (A4, 842 points, is 7016.67 dots at 600 dpi) its rows then
// begin a fraction of a dot above the top edge, and a page drawn from the top
// edge in whole dots would put every edge between two rows. Between -0.5 and
// 0.5; 0 on a sheet of whole dots.
TARROWBY_EXPORT double DeviceRowShift(double paperHeight, int resolution);
