#include "output/print/Printing.h"

#include <QPrinter>
#include <algorithm>

#include "output/page/PageReplay.h"

PrintJob::PrintJob(QPrinter& printer) : FPrinter(printer) {}

void PrintJob::PrintPage(const RecordedPage& page) {
    if (!FStarted) {
        FPrinter.setDocName(FTitle);
        if (!FPainter.begin(&FPrinter)) throw EPrintError("Printer selected is not valid");
        FStarted = true;
    } else if (!FPrinter.newPage()) {
        throw EPrintError("Printer selected is not valid");
    }
    ReplayPage(page, FPainter);
}

void PrintJob::Finish() {
    if (!FStarted) return;
    FStarted = false;
    if (!FPainter.end())
        throw EPrintError("The print job could not be handed to the printer " +
                          FPrinter.printerName().toStdString());
}

void PrintAll(const TDocument& pages, QPrinter& printer) {
    PrintPageRange(pages, printer, 1, pages.FinishedPages());
}

void PrintPageRange(const TDocument& pages, QPrinter& printer, int fromPage, int toPage) {
    const int from = std::max(fromPage, 1);
    const int to = std::min(toPage, pages.FinishedPages());
    if (from > to) return;
    PrintJob job(printer);
    job.setDocumentTitle(pages.Title());
    for (int page = from; page <= to; ++page) job.PrintPage(pages.Page(page - 1));
    job.Finish();
}
