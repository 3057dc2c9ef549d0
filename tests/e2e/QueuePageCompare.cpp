// Reads the default printer's page both ways, through a QPrinter and from
// the scheduler alone, for each resolution choice named on the command line
// (and none), and prints every field that differs. Exit status 1 when
// anything differs.
#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>
#include <string>

#include "output/print/PageMetricsReader.h"
#include "output/queue/QueuePage.h"

namespace {

QString Describe(const TResolutionChoice& choice) {
    return QStringLiteral("%1=%2x%3")
        .arg(QString::fromStdString(choice.Name))
        .arg(choice.Dots.X)
        .arg(choice.Dots.Y);
}

QString Describe(const std::optional<TResolutionChoice>& choice) {
    return choice ? Describe(*choice) : QStringLiteral("none");
}

QString Describe(const TQueueResolutions& resolutions) {
    QStringList choices;
    for (const TResolutionChoice& choice : resolutions.Choices) choices << Describe(choice);
    return QStringLiteral("%1 [%2] default %3")
        .arg(QString::fromStdString(resolutions.OptionName), choices.join(u' '),
             Describe(resolutions.Default));
}

QString Describe(const TPageMetrics& metrics) {
    return QStringLiteral("%1x%2 dots at %3x%4 dpi, printable from %5,%6")
        .arg(metrics.PageWidth)
        .arg(metrics.PageHeight)
        .arg(metrics.ResolutionX)
        .arg(metrics.ResolutionY)
        .arg(metrics.PrintableLeft)
        .arg(metrics.PrintableTop);
}

QString Describe(const TPaperPlacement& paper) {
    return QStringLiteral("sheet %1x%2 pt, page at %3,%4 dots")
        .arg(paper.PaperWidth, 0, 'g', 17)
        .arg(paper.PaperHeight, 0, 'g', 17)
        .arg(paper.OffsetX)
        .arg(paper.OffsetY);
}

int differences = 0;

void Compare(const char* what, const QString& qt, const QString& cups) {
    if (qt == cups) return;
    ++differences;
    std::printf("  %s differs:\n    QPrinter: %s\n    libcups:  %s\n", what, qPrintable(qt),
                qPrintable(cups));
}

// The printer the window starts on, chosen as it chooses it.
QString QtDefaultQueue() {
    QPrinter printer(QPrinter::HighResolution);
    SelectDefaultPrinter(printer);
    return PrinterInstalled() ? printer.printerName() : QString();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QString queue = QString::fromStdString(DefaultQueueName());
    Compare("default queue", QtDefaultQueue(), queue);
    std::printf("queue [%s]\n", qPrintable(queue));

    std::vector<std::string> choices{""};
    for (int index = 1; index < argc; ++index) choices.emplace_back(argv[index]);
    for (const std::string& choice : choices) {
        QPrinter printer(QPrinter::HighResolution);
        SelectDefaultPrinter(printer);
        const TPrinterReading qt = ReadPageMetrics(printer, choice);
        const TPrinterReading cups = ReadQueuePage(queue.toStdString(), choice);
        std::printf(" choice [%s]: %s; %s; %s\n", choice.c_str(),
                    qPrintable(Describe(cups.Metrics)), qPrintable(Describe(cups.Paper)),
                    qPrintable(cups.StatusText));
        Compare("metrics", Describe(qt.Metrics), Describe(cups.Metrics));
        Compare("paper", Describe(qt.Paper), Describe(cups.Paper));
        Compare("status text", qt.StatusText, cups.StatusText);
        Compare("resolutions", Describe(qt.Resolutions), Describe(cups.Resolutions));
        Compare("resolution", Describe(qt.Resolution), Describe(cups.Resolution));
    }
    return differences == 0 ? 0 : 1;
}
