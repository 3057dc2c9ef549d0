#include "output/verify/CheckedPages.h"

#include <utility>

#include "output/verify/SymbolVerifier.h"

CheckedPages::CheckedPages(TCompositionReport& report, bool verify,
                           std::function<void(const TSymbolReport&)> tellFinding, PageOutput* next)
    : FReport(report), FVerify(verify), FTellFinding(std::move(tellFinding)), FNext(next) {}

void CheckedPages::StartDocument(const TPageMetrics& metrics) {
    FPages = 0;
    FCount = {};
    if (FNext) FNext->StartDocument(metrics);
}

void CheckedPages::setDocumentTitle(const QString& title) {
    if (FNext) FNext->setDocumentTitle(title);
}

void CheckedPages::AddPage(RecordedPage&& page) {
    // A page that composition did not report has nothing to check.
    if (FPages < FReport.Pages.size()) {
        TReportedPage& reported = FReport.Pages[FPages];
        CheckPage(reported, FReport.Metrics);
        if (FVerify) VerifyPage(page, reported);
        for (const TSymbolReport& symbol : reported.Symbols) {
            ++FCount.Total;
            if (!symbol.Fails()) ++FCount.Passed;
            if (!symbol.Findings.empty()) FTellFinding(symbol);
        }
        reported = TReportedPage{};
    }
    ++FPages;
    if (FNext && !(FVerify && !AllPassed())) FNext->AddPage(std::move(page));
}
