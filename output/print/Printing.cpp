#include "output/print/Printing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "output/page/PageReplay.h"
#include "output/print/PageMetricsReader.h"

void PlaceOnPrinterSheet(QPainter& painter, const QPrinter& printer, TPageMetrics metrics,
                         const TDotShift& shift) {
    if (metrics.ResolutionX < 1 || metrics.ResolutionY < 1) return;
    const TPaperPlacement paper = ReadPlacement(printer, metrics);
    painter.scale(static_cast<double>(printer.resolution()) / metrics.ResolutionX,
                  static_cast<double>(printer.resolution()) / metrics.ResolutionY);
    // Qt's PDF draws from the top of its page, whose height it gives in
    // whole points; upright, the page moves onto the rows the device counts
    // from the bottom. A turned page needs nothing: the job asks for it
    // turned a quarter to the left, which puts its top edge on the device's
    // left and its left edge on the bottom, both where the device counts
    // from.
    const QPageLayout layout = printer.pageLayout();
    const double rowShift =
        layout.orientation() == QPageLayout::Portrait
            ? DeviceRowShift(layout.fullRectPoints().height(), metrics.ResolutionY)
            : 0;
    painter.translate(paper.OffsetX, paper.OffsetY - rowShift);
    // The shift is in page dots and moves the page before it is placed.
    painter.setTransform(
        QTransform::fromTranslate(shift.Across, shift.Down).scale(shift.Scale, shift.Scale) *
        painter.transform());
}

PrintJob::PrintJob(QPrinter& printer, const TDotShift& shift) : FPrinter(printer), FShift(shift) {}

void PrintJob::PrintPage(const RecordedPage& page) {
    if (!FStarted) {
        FPrinter.setDocName(FTitle);
        FPrinter.setFullPage(true);
        if (!FPainter.begin(&FPrinter))
            throw EPrintError(QCoreApplication::translate("Printing", "所选的打印机无效"));
        FStarted = true;
        PlaceOnPrinterSheet(FPainter, FPrinter, FMetrics, FShift);
        FPlaced = FPainter.transform();
    } else if (!FPrinter.newPage()) {
        throw EPrintError(QCoreApplication::translate("Printing", "所选的打印机无效"));
    }
    FPainter.setTransform(FPlaced);
    ReplayPage(page, FPainter);
}

void PrintJob::Finish() {
    if (!FStarted) return;
    FStarted = false;
    if (!FPainter.end())
        throw EPrintError(QCoreApplication::translate("Printing", "打印作业无法交给打印机 %1")
                              .arg(FPrinter.printerName()));
}

void PrintAll(const TDocument& pages, QPrinter& printer, const TDotShift& shift) {
    PrintPageRange(pages, printer, 1, pages.FinishedPages(), shift);
}

void PrintPageRange(const TDocument& pages, QPrinter& printer, int fromPage, int toPage,
                    const TDotShift& shift) {
    const int from = std::max(fromPage, 1);
    const int to = std::min(toPage, pages.FinishedPages());
    if (from > to) return;
    PrintJob job(printer, shift);
    job.StartDocument(pages.PageMetrics());
    job.setDocumentTitle(pages.Title());
    for (int page = from; page <= to; ++page) job.PrintPage(pages.Page(page - 1));
    job.Finish();
}
