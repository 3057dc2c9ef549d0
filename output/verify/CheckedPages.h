#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "layout/CompositionReport.h"
#include "layout/LayoutChecks.h"
#include "output/page/PageOutput.h"
#include "text/Export.h"

class PageVerifierThreads;

// Checks every page as composition hands it on, so that a document of any
// length is checked one page at a time: the layout checks on the page's
// report and, when asked, every symbol read back from the page's dots. Each
// symbol that fails or warns is told, in order, then the page's symbols are
// counted and dropped from the report, and the page goes on to the next
// output, if there is one. With verification a page that fails is held back,
// and so is every page after it: an output never gets part of a document
// whose symbols do not all read.
//
// Reading back runs on two to four threads behind the composer: a page is told and
// handed on once it is read, in order, at the latest when the document
// ends. What is told and handed on is what reading each page in turn would
// give.
class TARROWBY_EXPORT CheckedPages : public PageOutput {
public:
    // The report is the one composition fills, started afresh as recording
    // begins; it must outlive the checker.
    CheckedPages(TCompositionReport& report, bool verify,
                 std::function<void(const TSymbolReport&)> tellFinding, PageOutput* next = nullptr);
    ~CheckedPages() override;

    void StartDocument(const TPageMetrics& metrics) override;
    void setDocumentTitle(const QString& title) override;
    void AddPage(RecordedPage&& page) override;
    void EndDocument() override;

    // The symbols checked so far and those without a failure.
    const TCheckCount& Count() const { return FCount; }
    bool AllPassed() const { return FCount.Passed == FCount.Total; }

private:
    void Tell(RecordedPage&& page, const TReportedPage& reported);

    TCompositionReport& FReport;
    bool FVerify;
    std::function<void(const TSymbolReport&)> FTellFinding;
    PageOutput* FNext;
    std::size_t FPages = 0;
    TCheckCount FCount;
    std::unique_ptr<PageVerifierThreads> FReading;
};
