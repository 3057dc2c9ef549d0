#pragma once

#include <QSizeF>
#include <string>

#include "output/queue/PrinterReading.h"
#include "output/queue/QueuePaper.h"
#include "text/Export.h"

// The queue the window's printer starts on: the one lp prints on (LPDEST,
// PRINTER, the user's lpoptions, the scheduler's default), else the first
// one listed; empty when no printer is installed or no scheduler answers.
TARROWBY_EXPORT std::string DefaultQueueName();

// The page of `queue` ("name" or "name/instance") on its default paper and
// orientation, with the resolution choice named `resolutionChoice` when the
// queue offers it, read from the scheduler alone: what ReadPageMetrics gives
// for a printer that SelectDefaultPrinter has set up on that queue. An empty
// name gives the no-printer reading.
TPrinterReading ReadQueuePage(const std::string& queue, const std::string& resolutionChoice = {});

// The sheet a queue's paper is in points, as Qt takes it: a standard paper
// by its PPD name is the standard's own size, whatever the PPD's numbers;
// any other is its size in whole points, or the standard paper within a
// point or two of it.
TARROWBY_EXPORT QSizeF QueueSheet(const TPpdPaper& paper);
