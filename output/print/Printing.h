#pragma once

#include <QPainter>
#include <QString>
#include <QTransform>

#include "layout/Calibration.h"
#include "output/page/Document.h"
#include "output/page/OutputError.h"
#include "output/page/PageOutput.h"

class QPrinter;

// Sets a painter open on the printer (full page) to draw in dots of
// `metrics` from the whole dot at the top left of the printable area, moved
// (and scaled) by the printer's calibration shift.
void PlaceOnPrinterSheet(QPainter& painter, const QPrinter& printer, TPageMetrics metrics,
                         const TDotShift& shift);

// Prints pages as they come, without a dialog, one printer dot per recorded
// dot from the whole dot at the top left of the printable area, a new sheet
// between two pages; a printer's calibration moves (and scales) every page by
// its shift. The job opens with the first page and is handed to the printer
// by Finish; without any page nothing is printed.
class PrintJob : public PageOutput {
public:
    explicit PrintJob(QPrinter& printer, const TDotShift& shift = {});
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    void StartDocument(const TPageMetrics& metrics) override { FMetrics = metrics; }
    void setDocumentTitle(const QString& title) override { FTitle = title; }
    void AddPage(RecordedPage&& page) override { PrintPage(page); }
    void PrintPage(const RecordedPage& page);
    void Finish();

private:
    QPrinter& FPrinter;
    TDotShift FShift;
    TPageMetrics FMetrics;
    QString FTitle;
    QPainter FPainter;
    QTransform FPlaced;
    bool FStarted = false;
};

// Prints every page of the document. Does nothing when it has no page.
void PrintAll(const TDocument& pages, QPrinter& printer, const TDotShift& shift = {});

// Prints pages fromPage..toPage (counted from 1, clamped to the document's
// pages) the same way.
void PrintPageRange(const TDocument& pages, QPrinter& printer, int fromPage, int toPage,
                    const TDotShift& shift = {});
