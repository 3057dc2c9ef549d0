#pragma once

#include <QString>
#include <string>

#include "layout/LabelSheets.h"
#include "output/queue/PrinterReading.h"
#include "text/Export.h"

// The page a run without a window lays out on: the printer's page as
// `printer` read it, unless the run names a paper (by its name in the sheet
// list) or a resolution (`dpi`, 0 for none), or the run names a label sheet
// (`sheetOfTheRun`, "/sheet"), or there is no printer and the layout names a
// label sheet (`sheet`, nullptr for none): that sheet's paper is then the
// page, unless a paper is named. A named paper is the whole sheet, upright,
// less the printer's margins when there is a printer; without one it is laid
// out at PaperDpiWithoutPrinter unless the run names a resolution.
TARROWBY_EXPORT TPrinterReading RunPage(const TPrinterReading& printer, bool printerInstalled,
                                        const QString& paper, int dpi, const TLabelSheet* sheet,
                                        bool sheetOfTheRun = false);
