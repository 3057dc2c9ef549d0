#pragma once

#include "layout/Calibration.h"
#include "layout/PageMetrics.h"

class QPainter;
class QPrinter;

// The crosshair spacing of the calibration page, from the paper's edges.
inline constexpr int CalibrationCrossStepMm = 50;

// Paints the calibration page in page dots: crosshairs every 50 mm measured
// from the paper's top left corner, each named by its distances, and a
// millimetre scale along the top and the left edge of the printable area,
// numbered in millimetres from the paper's edges. Measuring where a crosshair
// lands on the printed sheet gives the printer's shift.
void PaintCalibrationPage(QPainter& painter, const TPageMetrics& metrics);

// Prints the calibration page on the printer, moved by its calibration so that
// a calibrated printer puts the crosshairs where they belong.
void PrintCalibrationPage(QPrinter& printer, const TPageMetrics& metrics, const TDotShift& shift);
