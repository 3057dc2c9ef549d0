#include "output/print/Printing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <optional>

#include "output/page/PageReplay.h"
#include "output/print/PageMetricsReader.h"
#include "output/queue/CupsQueue.h"

namespace {

// The queue's own sheet that an upright page goes on, in points: its height,
// and where the page's top left corner lands on it. A PPD may give its paper
// in fractions of a point (A4 as 595.28 x 841.89), while Qt's PDF gives the
// page in whole points (595 x 842); the spooler then centres the page on the
// sheet, a fraction of a point off every edge.
struct TQueueSheet {
    double Height = 0;
    QPointF PageAt;
};

TQueueSheet QueueSheetOf(const QPrinter& printer, const QPageLayout& layout) {
    const QSizeF page = layout.fullRectPoints().size();
    TQueueSheet sheet{page.height(), {}};
    const std::optional<TPpdPaper> paper =
        ReadQueueDefaults(printer.printerName().toStdString()).Paper;
    // Only the queue's own paper, and only a size that is the page's within
    // a point: anything else is some other paper the job does not use.
    if (!paper || QString::fromStdString(paper->Key) != layout.pageSize().key() ||
        std::fabs(paper->Width - page.width()) >= 1 ||
        std::fabs(paper->Length - page.height()) >= 1)
        return sheet;
    sheet.Height = paper->Length;
    sheet.PageAt = {(paper->Width - page.width()) / 2, (paper->Length - page.height()) / 2};
    return sheet;
}

}  // namespace

void PlaceOnPrinterSheet(QPainter& painter, const QPrinter& printer, TPageMetrics metrics,
                         const TDotShift& shift) {
    if (metrics.ResolutionX < 1 || metrics.ResolutionY < 1) return;
    const TPaperPlacement paper = ReadPlacement(printer, metrics);
    painter.scale(static_cast<double>(printer.resolution()) / metrics.ResolutionX,
                  static_cast<double>(printer.resolution()) / metrics.ResolutionY);
    // Qt's PDF draws from the top of its page; upright, the page moves back
    // by where the spooler centres it on the queue's sheet, and onto the
    // rows the device counts from the sheet's bottom. A turned page needs
    // nothing: the job asks for it turned a quarter to the left, which puts
    // its top edge on the device's left and its left edge on the bottom,
    // both where the device counts from.
    const QPageLayout layout = printer.pageLayout();
    double across = 0;
    double down = 0;
    if (layout.orientation() == QPageLayout::Portrait) {
        const TQueueSheet sheet = QueueSheetOf(printer, layout);
        across = sheet.PageAt.x() * metrics.ResolutionX / 72.0;
        down = sheet.PageAt.y() * metrics.ResolutionY / 72.0 +
               DeviceRowShift(sheet.Height, metrics.ResolutionY);
    }
    painter.translate(paper.OffsetX - across, paper.OffsetY - down);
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
