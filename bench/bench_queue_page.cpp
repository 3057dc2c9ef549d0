// One reading of the default printer's page, as a run without a window
// starts: from the scheduler alone, or, built with READ_THROUGH_QPRINTER,
// through a QPrinter. Prints the time the reading itself took;
// queue_page.sh times whole runs.
#include <QGuiApplication>
#include <chrono>
#include <cstdio>

#ifdef READ_THROUGH_QPRINTER
#include <QPrinter>

#include "output/print/PageMetricsReader.h"
#else
#include "output/queue/QueuePage.h"
#endif

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const auto start = std::chrono::steady_clock::now();
#ifdef READ_THROUGH_QPRINTER
    QPrinter printer(QPrinter::HighResolution);
    SelectDefaultPrinter(printer);
    const TPrinterReading reading = ReadPageMetrics(printer);
    const char* const way = "qprinter";
#else
    const TPrinterReading reading = ReadQueuePage(DefaultQueueName());
    const char* const way = "libcups";
#endif
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%s: %.2f ms, %dx%d dots, %s\n", way, took.count(), reading.Metrics.PageWidth,
                reading.Metrics.PageHeight, qPrintable(reading.StatusText));
}
