#include "layout/Calibration.h"

#include <cmath>

bool IsValidCalibration(const TCalibration& calibration) {
    return std::isfinite(calibration.AcrossMm) && std::isfinite(calibration.DownMm) &&
           std::isfinite(calibration.ScalePercent) &&
           std::fabs(calibration.AcrossMm) <= MaxCalibrationShiftMm &&
           std::fabs(calibration.DownMm) <= MaxCalibrationShiftMm &&
           calibration.ScalePercent >= MinCalibrationScale &&
           calibration.ScalePercent <= MaxCalibrationScale;
}

TDotShift CalibrationDots(const TCalibration& calibration, const TPageMetrics& metrics) {
    if (!IsValidCalibration(calibration)) return {};
    return {
        static_cast<std::int32_t>(std::lround(calibration.AcrossMm * metrics.ResolutionX / 25.4)),
        static_cast<std::int32_t>(std::lround(calibration.DownMm * metrics.ResolutionY / 25.4)),
        calibration.ScalePercent / 100};
}
