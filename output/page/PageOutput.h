#pragma once

#include <QString>

#include "layout/PageMetrics.h"
#include "output/page/RecordedPage.h"

// Where recorded pages go as soon as each is finished: a document that keeps
// them for the preview, or an output (PDF file, printer, verification) that
// uses each page and drops it, so that memory does not grow with the number
// of pages.
class PageOutput {
public:
    virtual ~PageOutput() = default;

    // A new document of pages of the given size and resolution starts.
    virtual void StartDocument(const TPageMetrics& metrics) = 0;
    // The document's name: the print job's or the PDF file's title.
    virtual void setDocumentTitle(const QString& title) = 0;
    // The next finished page, in order.
    virtual void AddPage(RecordedPage&& page) = 0;
    // The last page has been added, also when an error ended the document
    // early: an output that works behind the composer catches up here.
    virtual void EndDocument() {}
};
