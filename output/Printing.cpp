/*
 * Sends recorded pages to a printer or a PDF writer through the same loop, ReplayPages, which
 * differs only in how a new sheet is started. Page numbers count from 1 here and are turned into
 * the recorder's index from 0 at the replay. Failures to open or finish the output surface as
 * EPrintError.
 */
#include "output/Printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

#include "output/PageReplay.h"

namespace {

// Paints pages from..to (counted from 1) on a painter that is already open,
// a new sheet between two pages.
template <class NewSheet>
void ReplayPages(const PageRecorder& pages, QPainter& painter, int from, int to,
                 NewSheet&& newSheet) {
    for (int page = from; page <= to; ++page) {
        // The sheet is started before each page but the first, since opening the painter already
        // provides one and a call after the last would add a blank.
        if (page > from) newSheet();
        ReplayPage(pages.Page(page - 1), painter);
    }
}

}  // namespace

void PrintAll(const PageRecorder& pages, QPrinter& printer) {
    PrintPageRange(pages, printer, 1, pages.PageCount());
}

void PrintPageRange(const PageRecorder& pages, QPrinter& printer, int fromPage, int toPage) {
    // With 3 pages recorded, 0 to 99 becomes 1 to 3, while 5 to 9 becomes 5 to 3 and prints
    // nothing, without opening a job.
    const int from = std::max(fromPage, 1);
    const int to = std::min(toPage, pages.PageCount());
    if (from > to) return;

    // The name has to be set before begin, which starts the job.
    printer.setDocName(pages.Title());
    QPainter painter;
    if (!painter.begin(&printer)) throw EPrintError("Printer selected is not valid");
    ReplayPages(pages, painter, from, to, [&] {
        if (!printer.newPage()) throw EPrintError("Printer selected is not valid");
    });
    if (!painter.end())
        throw EPrintError("The print job could not be handed to the printer " +
                          printer.printerName().toStdString());
}

void WritePdf(const PageRecorder& pages, const QString& fileName) {
    if (pages.PageCount() == 0) return;
    const TPageMetrics& metrics = pages.PageMetrics();
    if (metrics.PageWidth < 1 || metrics.PageHeight < 1 || metrics.ResolutionX < 1 ||
        metrics.ResolutionY < 1)
        throw EPrintError("页面的尺寸或分辨率无效，无法写出 PDF 文件");

    // The writer takes a single resolution for both axes; the painter's scale below makes up the
    // difference.
    const int resolution = PageResolution(metrics);
    const QSizeF pageInches(static_cast<qreal>(metrics.PageWidth) / metrics.ResolutionX,
                            static_cast<qreal>(metrics.PageHeight) / metrics.ResolutionY);
    QPdfWriter writer(fileName);
    // Resolution and page layout have to be in place before the painter opens the first page. Zero
    // margins put the painter's origin at the corner of the paper.
    writer.setResolution(resolution);
    writer.setPageLayout(QPageLayout(QPageSize(pageInches, QPageSize::Inch), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0)));
    writer.setTitle(pages.Title());
    writer.setCreator(QStringLiteral("Tarrowby"));

    QPainter painter;
    if (!painter.begin(&writer)) throw EPrintError("Cannot create file " + fileName.toStdString());
    // A dot is 1/ResolutionX inch across and 1/ResolutionY inch down.
    painter.scale(static_cast<qreal>(resolution) / metrics.ResolutionX,
                  static_cast<qreal>(resolution) / metrics.ResolutionY);
    ReplayPages(pages, painter, 1, pages.PageCount(), [&] { writer.newPage(); });
    if (!painter.end()) throw EPrintError("Unable to write to " + fileName.toStdString());
}
