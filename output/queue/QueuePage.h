#pragma once

#include <string>

#include "output/queue/PrinterReading.h"
#include "text/Export.h"

// The queue the window's printer starts on: the system's default printer
// (the user's lpoptions, LPDEST and PRINTER included), else the first one
// listed; empty when no printer is installed or no scheduler answers.
TARROWBY_EXPORT std::string DefaultQueueName();

// The page of `queue` ("name" or "name/instance") on its default paper and
// orientation, with the resolution choice named `resolutionChoice` when the
// queue offers it, read from the scheduler alone: what ReadPageMetrics gives
// for a printer that SelectDefaultPrinter has set up on that queue. An empty
// name gives the no-printer reading.
TPrinterReading ReadQueuePage(const std::string& queue, const std::string& resolutionChoice = {});
