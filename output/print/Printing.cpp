#include "output/print/Printing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "output/page/PageReplay.h"
#include "output/print/PageMetricsReader.h"

namespace {

// Paints pages from..to (counted from 1) on a painter that is already open
// and placed, a new sheet between two pages.
template <class NewSheet>
void ReplayPages(const PageRecorder& pages, QPainter& painter, int from, int to,
                 NewSheet&& newSheet) {
    const QTransform placed = painter.transform();
    for (int page = from; page <= to; ++page) {
        if (page > from) newSheet();
        painter.setTransform(placed);
        ReplayPage(pages.Page(page - 1), painter);
    }
}

}  // namespace

void PlaceOnPrinterSheet(QPainter& painter, const QPrinter& printer, TPageMetrics metrics,
                         const TDotShift& shift) {
    if (metrics.ResolutionX < 1 || metrics.ResolutionY < 1) return;
    const TPaperPlacement paper = ReadPlacement(printer, metrics);
    painter.scale(static_cast<double>(printer.resolution()) / metrics.ResolutionX,
                  static_cast<double>(printer.resolution()) / metrics.ResolutionY);
    painter.translate(paper.OffsetX, paper.OffsetY);
    // The shift is in page dots and moves the page before it is placed.
    painter.setTransform(
        QTransform::fromTranslate(shift.Across, shift.Down).scale(shift.Scale, shift.Scale) *
        painter.transform());
}

void PrintAll(const PageRecorder& pages, QPrinter& printer, const TDotShift& shift) {
    PrintPageRange(pages, printer, 1, pages.PageCount(), shift);
}

void PrintPageRange(const PageRecorder& pages, QPrinter& printer, int fromPage, int toPage,
                    const TDotShift& shift) {
    const int from = std::max(fromPage, 1);
    const int to = std::min(toPage, pages.PageCount());
    if (from > to) return;

    printer.setDocName(pages.Title());
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrintError(QCoreApplication::translate("Printing", "Printer selected is not valid"));
    PlaceOnPrinterSheet(painter, printer, pages.PageMetrics(), shift);
    ReplayPages(pages, painter, from, to, [&] {
        if (!printer.newPage())
            throw EPrintError(
                QCoreApplication::translate("Printing", "Printer selected is not valid"));
    });
    if (!painter.end())
        throw EPrintError(QCoreApplication::translate(
                              "Printing", "The print job could not be handed to the printer %1")
                              .arg(printer.printerName()));
}
