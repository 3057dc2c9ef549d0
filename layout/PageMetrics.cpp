#include "layout/PageMetrics.h"

#include <algorithm>

std::int32_t PageResolution(const TPageMetrics& metrics) {
    return std::min(metrics.ResolutionX, metrics.ResolutionY);
}

TPrintArea PrintArea(const TPageMetrics& metrics, const TTxm& txm) {
    return {txm.W1, txm.H1, std::int64_t{metrics.PageWidth} - txm.W1,
            std::int64_t{metrics.PageHeight} - txm.H1};
}
