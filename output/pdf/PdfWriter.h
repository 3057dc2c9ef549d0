#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "layout/Calibration.h"
#include "output/page/Document.h"
#include "output/page/OutputError.h"
#include "output/page/PageOutput.h"
#include "output/page/PaperPlacement.h"

// Writes pages to a PDF file as they come, so that no page need be kept.
// Every page is the sheet of the paper placement (the page itself when none
// is given), each recorded page at the paper's offset in dots of the page
// metrics' resolutions and moved by the printer's calibration shift when one
// is given; the file asks viewers to print it unscaled.
//
// The new file is made at once, so that a file that cannot be made is found
// before any page is composed, and replaces an older one only when Finish
// succeeds: a writer dropped before that leaves the older file as it was.
// EPrintError when it cannot be made or written (a full disk stops the
// writing at the first write that fails).
class PdfWriter : public PageOutput {
public:
    explicit PdfWriter(const QString& fileName);
    ~PdfWriter() override;
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    // The sheet and the shift, given before the first page.
    void PlaceOnSheet(const TPaperPlacement& paper, const TDotShift& shift = {});

    void StartDocument(const TPageMetrics& metrics) override;
    void setDocumentTitle(const QString& title) override { FTitle = title; }
    // Pages are written on a thread of their own while the next is
    // composed; an error met there is thrown by a later page or by Finish.
    void AddPage(RecordedPage&& page) override;
    void WritePage(const RecordedPage& page);

    // Writes what follows the pages and puts the file in place. Without any
    // page nothing is written and no file is made.
    void Finish();

private:
    struct TFile;

    QString FTitle;
    TPageMetrics FMetrics;
    std::optional<TPaperPlacement> FPaper;
    TDotShift FShift;
    std::unique_ptr<TFile> FFile;
};

// Writes every page of the document to a PDF file on the given sheet.
void WritePdf(const TDocument& document, const TPaperPlacement& paper, const QString& fileName,
              const TDotShift& shift = {});
// The same on a sheet that is the recorded page itself.
void WritePdf(const TDocument& document, const QString& fileName, const TDotShift& shift = {});
