#include "layout/LayoutResolution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double MillimetresPerInch = 25.4;

std::string MillimetreText(double millimetres) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", millimetres);
    return text;
}

}  // namespace

double DotsToMillimetres(std::int64_t dots, std::int32_t dotsPerInch) {
    if (dotsPerInch <= 0) return 0;
    return static_cast<double>(dots) * MillimetresPerInch / dotsPerInch;
}

std::int32_t DotsAtResolution(std::int32_t dots, std::int32_t fromDotsPerInch,
                              std::int32_t toDotsPerInch) {
    if (fromDotsPerInch <= 0 || toDotsPerInch <= 0 || fromDotsPerInch == toDotsPerInch) return dots;
    // Exact in 64 bits: |dots| < 2^31 and resolutions below 2^31.
    const std::int64_t scaled = std::int64_t{dots} * toDotsPerInch;
    const std::int64_t half = fromDotsPerInch / 2;
    const std::int64_t rounded =
        scaled >= 0 ? (scaled + half) / fromDotsPerInch : -((-scaled + half) / fromDotsPerInch);
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(rounded, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}

bool NeedsResolutionChange(const TTxm& txm, std::int32_t dotsPerInchX, std::int32_t dotsPerInchY) {
    if (txm.Resolution <= 0 || dotsPerInchX <= 0 || dotsPerInchY <= 0) return false;
    return txm.Resolution != dotsPerInchX || txm.Resolution != dotsPerInchY;
}

std::optional<TMessage> ConvertToResolution(TTxm& txm, std::int32_t dotsPerInchX,
                                            std::int32_t dotsPerInchY) {
    if (!NeedsResolutionChange(txm, dotsPerInchX, dotsPerInchY)) return std::nullopt;
    const std::int32_t from = txm.Resolution;
    const auto across = [&](std::int32_t& dots) {
        dots = DotsAtResolution(dots, from, dotsPerInchX);
    };
    const auto down = [&](std::int32_t& dots) {
        dots = DotsAtResolution(dots, from, dotsPerInchY);
    };
    for (std::int32_t* length : {&txm.W, &txm.W1, &txm.W2}) across(*length);
    for (std::int32_t* length : {&txm.H, &txm.H1, &txm.H2, &txm.Height, &txm.TextJJ}) down(*length);
    txm.Resolution = dotsPerInchX;

    std::optional<TMessage> warning;
    const std::int32_t module = txm.Module;
    if (module >= 1 && module <= LargestModule) {
        txm.Module = std::clamp(DotsAtResolution(module, from, dotsPerInchX), 1, LargestModule);
        const double was = DotsToMillimetres(module, from);
        const double is = DotsToMillimetres(txm.Module, dotsPerInchX);
        if (std::abs(is - was) > ModuleSizeTolerance * was)
            warning = TMessage{
                MessageKind::ModuleResized,
                {std::to_string(module), std::to_string(from), MillimetreText(was),
                 std::to_string(txm.Module), std::to_string(dotsPerInchX), MillimetreText(is)}};
    }
    return warning;
}
