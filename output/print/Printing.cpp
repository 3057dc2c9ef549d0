#include "output/print/Printing.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "output/page/PageReplay.h"
#include "output/print/PageMetricsReader.h"

namespace {

// Paints pages from..to (counted from 1) on a painter that is already open,
// a new sheet between two pages.
template <class NewSheet>
void ReplayPages(const PageRecorder& pages, QPainter& painter, int from, int to,
                 NewSheet&& newSheet) {
    for (int page = from; page <= to; ++page) {
        if (page > from) newSheet();
        ReplayPage(pages.Page(page - 1), painter);
    }
}

// From page dots to the printer's: the printer's one resolution is a whole
// multiple of each of the page's, and the page starts on the whole dot
// inside the printable area's corner.
void PlacePage(const PageRecorder& pages, const QPrinter& printer, QPainter& painter) {
    TPageMetrics metrics = pages.PageMetrics();
    if (metrics.ResolutionX < 1 || metrics.ResolutionY < 1) return;
    const TPaperPlacement paper = ReadPlacement(printer, metrics);
    painter.scale(static_cast<double>(printer.resolution()) / metrics.ResolutionX,
                  static_cast<double>(printer.resolution()) / metrics.ResolutionY);
    painter.translate(paper.OffsetX, paper.OffsetY);
}

}  // namespace

void PrintAll(const PageRecorder& pages, QPrinter& printer) {
    PrintPageRange(pages, printer, 1, pages.PageCount());
}

void PrintPageRange(const PageRecorder& pages, QPrinter& printer, int fromPage, int toPage) {
    const int from = std::max(fromPage, 1);
    const int to = std::min(toPage, pages.PageCount());
    if (from > to) return;

    printer.setDocName(pages.Title());
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) throw EPrintError("Printer selected is not valid");
    PlacePage(pages, printer, painter);
    ReplayPages(pages, painter, from, to, [&] {
        if (!printer.newPage()) throw EPrintError("Printer selected is not valid");
    });
    if (!painter.end())
        throw EPrintError("The print job could not be handed to the printer " +
                          printer.printerName().toStdString());
}
