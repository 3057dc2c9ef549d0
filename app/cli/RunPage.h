#pragma once

#include <QString>
#include <string>

#include "output/queue/PrinterReading.h"

// The page a run without a window lays out on: the printer's page as
// `printer` read it, unless the run names a paper (by its name in the sheet
// list) or a resolution (`dpi`, 0 for none), or there is no printer and the
// layout names a label sheet, whose paper is then the page. A named paper is
// the whole sheet, upright, less the printer's margins when there is a
// printer; without one it is laid out at PaperDpiWithoutPrinter unless the
// run names a resolution.
TPrinterReading RunPage(const TPrinterReading& printer, bool printerInstalled, const QString& paper,
                        int dpi, const std::string& sheet);
