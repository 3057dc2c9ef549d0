#pragma once

#include <QString>
#include <memory>

#include "output/page/Document.h"
#include "output/page/OutputError.h"
#include "output/page/PageOutput.h"

// Writes pages to a PDF file as they come, each page the size and the
// resolution of the document's page metrics, so that no page need be kept.
// The new file is made at once, so that a file that cannot be made is found
// before any page is composed, and replaces an older one only when Finish
// succeeds; EPrintError when it cannot be made or written (a full disk stops
// the writing at the first write that fails).
class PdfWriter : public PageOutput {
public:
    explicit PdfWriter(const QString& fileName);
    ~PdfWriter() override;
    PdfWriter(const PdfWriter&) = delete;
    PdfWriter& operator=(const PdfWriter&) = delete;

    void StartDocument(const TPageMetrics& metrics) override;
    void setDocumentTitle(const QString& title) override { FTitle = title; }
    void AddPage(RecordedPage&& page) override { WritePage(page); }
    void WritePage(const RecordedPage& page);

    // Writes what follows the pages and puts the file in place. Without any
    // page nothing is written.
    void Finish();

private:
    struct TFile;

    QString FTitle;
    TPageMetrics FMetrics;
    std::unique_ptr<TFile> FFile;
};

// Writes every page of the document to a PDF file.
void WritePdf(const TDocument& document, const QString& fileName);
