#pragma once

#include <string>

#include "output/queue/CupsResolution.h"
#include "output/queue/QueuePaper.h"
#include "text/Export.h"

// What the scheduler says about a queue that the page depends on.
struct TQueueDefaults {
    TQueueResolutions Resolutions;
    // The queue turns pages to landscape unless a job says otherwise.
    bool Landscape = false;
    // The default paper of its PPD, or for a queue without one the paper
    // its "media" option names; none when nothing names one.
    std::optional<TPpdPaper> Paper;
};

// Asks the CUPS scheduler (CUPS_SERVER, else the system's) about a queue
// ("name" or "name/instance"): its PPD's Resolution choices with the queue's
// and the user's options laid over its defaults, or, for a queue without a
// PPD, its IPP printer-resolution attributes; whether it turns pages
// ("landscape", "orientation-requested" and their "-default" forms, the
// job's options before the queue's defaults); and its PPD's default paper
// with the same options laid over it.
// A queue that names no resolution (a raw queue) gives none.
TARROWBY_EXPORT TQueueDefaults ReadQueueDefaults(const std::string& queue);
