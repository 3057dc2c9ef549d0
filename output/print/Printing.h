#pragma once

#include <QPainter>
#include <QString>

#include "output/page/Document.h"
#include "output/page/OutputError.h"
#include "output/page/PageOutput.h"

class QPrinter;

// Prints pages as they come, without a dialog, one printer dot per recorded
// dot from the top left of the printable area, a new sheet between two
// pages. The job opens with the first page and is handed to the printer by
// Finish; without any page nothing is printed.
class PrintJob : public PageOutput {
public:
    explicit PrintJob(QPrinter& printer);
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    void StartDocument(const TPageMetrics&) override {}
    void setDocumentTitle(const QString& title) override { FTitle = title; }
    void AddPage(RecordedPage&& page) override { PrintPage(page); }
    void PrintPage(const RecordedPage& page);
    void Finish();

private:
    QPrinter& FPrinter;
    QString FTitle;
    QPainter FPainter;
    bool FStarted = false;
};

// Prints every page of the document.
void PrintAll(const TDocument& pages, QPrinter& printer);

// Prints pages fromPage..toPage (counted from 1, clamped to the document's
// pages) the same way.
void PrintPageRange(const TDocument& pages, QPrinter& printer, int fromPage, int toPage);
