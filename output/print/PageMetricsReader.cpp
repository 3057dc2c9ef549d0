#include "output/print/PageMetricsReader.h"

#include <cups/ipp.h>

#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

#include "output/queue/CupsQueue.h"
#include "output/queue/QueuePage.h"

namespace {

// The key under which Qt's CUPS print engine keeps the options it hands to
// cupsPrintFile, as name and value in turn.
const auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Our options laid over the job's: a name we set replaces the same name.
void SetCupsOptions(QPrinter& printer, const QStringList& ours) {
    const QStringList current = printer.printEngine()->property(CupsOptionsKey).toStringList();
    QStringList merged;
    for (qsizetype index = 0; index + 1 < current.size(); index += 2) {
        bool replaced = false;
        for (qsizetype own = 0; own + 1 < ours.size(); own += 2)
            replaced = replaced || current[index].compare(ours[own], Qt::CaseInsensitive) == 0;
        if (!replaced) merged << current[index] << current[index + 1];
    }
    printer.printEngine()->setProperty(CupsOptionsKey, merged + ours);
}

}  // namespace

bool PrinterInstalled() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void SelectDefaultPrinter(QPrinter& printer) {
    // Not Qt's default, which is none when the user's lpoptions hold a line
    // of the default queue's own: the queue lp prints on.
    const std::string name = DefaultQueueName();
    if (name.empty()) return;
    printer.setPrinterName(QString::fromStdString(name));
    UseQueuePaper(printer);
}

void UseQueuePaper(QPrinter& printer) {
    const TQueueDefaults defaults = ReadQueueDefaults(printer.printerName().toStdString());
    QPageSize paper = QPrinterInfo(printer).defaultPageSize();
    // Qt knows no paper of a queue without a PPD; its media option may
    // name one.
    if (!paper.isValid() && defaults.Paper)
        paper = QPageSize(QueueSheet(*defaults.Paper), QPageSize::Point, QString(),
                          QPageSize::FuzzyMatch);
    if (paper.isValid()) printer.setPageSize(paper);
    printer.setPageOrientation(defaults.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

TPaperPlacement ReadPlacement(const QPrinter& printer, TPageMetrics& metrics) {
    const QPageLayout layout = printer.pageLayout();
    const QRectF sheet = layout.fullRect(QPageLayout::Point);
    // The driver's printable area, not the margins Qt starts a page with
    // and keeps from one paper to the next: a label printer prints the
    // whole label.
    QPageLayout inPoints = layout;
    inPoints.setUnits(QPageLayout::Point);
    QMarginsF margins = inPoints.minimumMargins();
    if (layout.orientation() == QPageLayout::Landscape) {
        // Qt keeps the sheet's upright margins when it turns the page, and
        // the queue turns the page one way or the other: each side of the
        // turned page keeps clear of both sheet edges it may fall on.
        const double across = std::max(margins.top(), margins.bottom());
        const double down = std::max(margins.left(), margins.right());
        margins = QMarginsF(across, down, across, down);
    }
    return PlaceOnDots(sheet.width(), sheet.height(), margins.left(), margins.top(),
                       sheet.width() - margins.right(), sheet.height() - margins.bottom(), metrics);
}

TPrinterReading ReadPageMetrics(QPrinter& printer, const std::string& resolutionChoice) {
    if (!PrinterInstalled()) {
        TPrinterReading reading;
        reading.StatusText = NoPrinterText();
        return reading;
    }
    const TQueueDefaults defaults = ReadQueueDefaults(printer.printerName().toStdString());
    TPrinterReading reading = ReadQueueResolution(defaults.Resolutions, resolutionChoice);
    // Qt's page holds one resolution; the finer of the two, where the other
    // is a whole fraction of it in every resolution printers have.
    printer.setResolution(std::max(reading.Metrics.ResolutionX, reading.Metrics.ResolutionY));
    // The page is placed on the sheet by us, on whole dots.
    printer.setFullPage(true);
    reading.Paper = ReadPlacement(printer, reading.Metrics);
    SetJobOptions(printer, reading);
    reading.StatusText = PrinterStatusText(printer.printerName(), reading);
    reading.AssumedText =
        AssumedPageText(printer.printerName(), reading, defaults.Paper.has_value());
    return reading;
}

void SetJobOptions(QPrinter& printer, const TPrinterReading& reading) {
    QStringList options;
    if (reading.Resolution)
        options << QString::fromStdString(reading.Resolutions.OptionName)
                << QString::fromStdString(reading.Resolution->Name);
    // The orientation the page was composed in, in so many words: Qt's own
    // request for landscape does not reach the job's attributes, and a
    // queue may default to turning pages.
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    options << QStringLiteral("orientation-requested")
            << QString::number(landscape ? IPP_ORIENT_LANDSCAPE : IPP_ORIENT_PORTRAIT);
    SetCupsOptions(printer, options);
}
