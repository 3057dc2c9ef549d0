#pragma once

#include <string>

#include "layout/PageMetrics.h"
#include "output/page/PaperPlacement.h"
#include "output/queue/PrinterReading.h"

class QPrinter;

bool PrinterInstalled();

// Points the printer at the queue lp prints on (LPDEST, PRINTER, the user's
// lpoptions, the scheduler's default; else the first queue) when one is
// installed, on that queue's default paper and orientation.
void SelectDefaultPrinter(QPrinter& printer);

// The queue's default paper and orientation on the printer.
void UseQueuePaper(QPrinter& printer);

// Page size, place on the sheet and resolution of the printer, or the
// no-printer page when the system lists no printer. The resolution is the
// queue's choice named `resolutionChoice` when it offers one by that name,
// else the one the queue prints at; it is set on the printer, and the job
// will ask the queue for it, so that a page dot is a device dot.
TPrinterReading ReadPageMetrics(QPrinter& printer, const std::string& resolutionChoice = {});

// The printer's sheet and printable area on the dot grid of `metrics`'
// resolutions; fills the page size of `metrics`.
TPaperPlacement ReadPlacement(const QPrinter& printer, TPageMetrics& metrics);

// Makes the job carry what the page was composed for: the resolution choice
// and the orientation. Print dialogs replace the job's options, so this is
// done again after one.
void SetJobOptions(QPrinter& printer, const TPrinterReading& reading);
