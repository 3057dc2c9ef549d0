#include "output/print/PageMetricsReader.h"

#include <QPrinter>
#include <QPrinterInfo>

bool PrinterInstalled() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void SelectDefaultPrinter(QPrinter& printer) {
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    if (!defaultName.isEmpty()) {
        printer.setPrinterName(defaultName);
        return;
    }
    const QStringList names = QPrinterInfo::availablePrinterNames();
    if (!names.isEmpty()) printer.setPrinterName(names.first());
}

TPrinterReading ReadPageMetrics(const QPrinter& printer) {
    TPrinterReading reading;
    if (!PrinterInstalled()) {
        reading.StatusText = NoPrinterText;
        return reading;
    }
    TPageMetrics& metrics = reading.Metrics;
    metrics.ResolutionX = printer.logicalDpiX();
    metrics.ResolutionY = printer.logicalDpiY();
    const QRect printable = printer.pageLayout().paintRectPixels(printer.resolution());
    metrics.PageWidth = printable.width();
    metrics.PageHeight = printable.height();
    reading.StatusText = QStringLiteral("打印机:[%1] 分辨率:[%2*%3]")
                             .arg(printer.printerName())
                             .arg(metrics.ResolutionX)
                             .arg(metrics.ResolutionY);
    return reading;
}
