#pragma once

#include "layout/Calibration.h"
#include "output/page/OutputError.h"
#include "output/page/PageRecorder.h"

class QPainter;
class QPrinter;

// Sets a painter open on the printer (full page) to draw in dots of
// `metrics` from the whole dot at the top left of the printable area, moved
// (and scaled) by the printer's calibration shift.
void PlaceOnPrinterSheet(QPainter& painter, const QPrinter& printer, TPageMetrics metrics,
                         const TDotShift& shift);

// Prints every recorded page on the printer without a dialog, one printer
// dot per recorded dot from the whole dot at the top left of the printable
// area, a new sheet between two pages. Does nothing when no page is recorded.
// A printer's calibration moves (and scales) every page by its shift.
void PrintAll(const PageRecorder& pages, QPrinter& printer, const TDotShift& shift = {});

// Prints pages fromPage..toPage (counted from 1, clamped to the recorded
// pages) the same way.
void PrintPageRange(const PageRecorder& pages, QPrinter& printer, int fromPage, int toPage,
                    const TDotShift& shift = {});
