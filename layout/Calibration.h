#pragma once

#include <cstdint>

#include "layout/PageMetrics.h"
#include "text/Export.h"

// How far one printer puts the page away from where it should be, as the user
// measured it on a printed calibration page: the page is moved across and
// down by these millimetres and, for printers that stretch it, scaled.
struct TCalibration {
    double AcrossMm = 0;
    double DownMm = 0;
    double ScalePercent = 100;
    friend bool operator==(const TCalibration&, const TCalibration&) = default;
};

// The limits a calibration keeps to; beyond them a value is a typing error.
inline constexpr double MaxCalibrationShiftMm = 50;
inline constexpr double MinCalibrationScale = 50;
inline constexpr double MaxCalibrationScale = 200;

bool IsValidCalibration(const TCalibration& calibration);

// The calibration on the printer's dot grid: the shift in whole dots, so that
// every bar edge stays on a dot, and the scale as a factor.
struct TDotShift {
    std::int32_t Across = 0;
    std::int32_t Down = 0;
    double Scale = 1;
    bool IsIdentity() const { return Across == 0 && Down == 0 && Scale == 1; }
};

TARROWBY_EXPORT TDotShift CalibrationDots(const TCalibration& calibration,
                                          const TPageMetrics& metrics);
