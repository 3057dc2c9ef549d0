#pragma once

#include <QString>
#include <optional>
#include <string>

#include "layout/PageMetrics.h"
#include "output/page/PaperPlacement.h"
#include "output/queue/CupsResolution.h"
#include "text/Export.h"

// The printer text of the status bar when there is no printer.
TARROWBY_EXPORT QString NoPrinterText();

// What a printer's page is: its metrics, its place on the sheet, the printer
// text of the status bar, and the queue's resolutions with the one the page
// is laid out at (none when the queue names no resolution).
struct TPrinterReading {
    TPageMetrics Metrics;
    TPaperPlacement Paper = PageAsPaper(TPageMetrics{});
    QString StatusText;
    TQueueResolutions Resolutions;
    std::optional<TResolutionChoice> Resolution;
    // For a queue that names no resolution or no paper (a raw queue): what
    // the page was laid out at and how to tell the queue; else empty.
    QString AssumedText;
};

// The resolution a queue that names none is laid out at.
inline constexpr int UnknownQueueResolution = 600;

// The reading of a queue before its paper is known: its resolutions, the
// choice named `resolutionChoice` when the queue offers one by that name,
// else the one it prints at, and the metrics' resolutions from that choice.
TARROWBY_EXPORT TPrinterReading ReadQueueResolution(TQueueResolutions resolutions,
                                                    const std::string& resolutionChoice);

// What a page of the queue `name` read as `reading` was laid out at when
// the queue names no resolution or (`paperNamed` false) no paper, with the
// command that sets them; empty when it names both.
TARROWBY_EXPORT QString AssumedPageText(const QString& name, const TPrinterReading& reading,
                                        bool paperNamed);

// The printer text of the status bar for the queue `name` read as `reading`.
TARROWBY_EXPORT QString PrinterStatusText(const QString& name, const TPrinterReading& reading);
