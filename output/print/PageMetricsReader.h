#pragma once

#include <QString>

#include "layout/PageMetrics.h"

class QPrinter;

inline const QString NoPrinterText = QStringLiteral("当前无打印机，需要打印请安装打印机！");

// The page metrics and the printer text of the status bar.
struct TPrinterReading {
    TPageMetrics Metrics;
    QString StatusText;
};

bool PrinterInstalled();

// Points the printer at the system's default printer when one is installed.
void SelectDefaultPrinter(QPrinter& printer);

// Page size and resolution of the printer, or the no-printer page when the
// system lists no printer.
TPrinterReading ReadPageMetrics(const QPrinter& printer);
