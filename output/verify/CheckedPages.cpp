#include "output/verify/CheckedPages.h"

#include <QThread>
#include <algorithm>
#include <utility>

#include "output/verify/PageVerifierThreads.h"

namespace {

// Two at least, as the users' machines have two cores; more where the
// process may run on more, up to where handing out pages costs more than
// it saves.
int ReadingThreads() {
    return std::clamp(QThread::idealThreadCount(), 2, 4);
}

}  // namespace

CheckedPages::CheckedPages(TCompositionReport& report, bool verify,
                           std::function<void(const TSymbolReport&)> tellFinding, PageOutput* next)
    : FReport(report), FVerify(verify), FTellFinding(std::move(tellFinding)), FNext(next) {}

CheckedPages::~CheckedPages() = default;

void CheckedPages::StartDocument(const TPageMetrics& metrics) {
    FPages = 0;
    FCount = {};
    // Pages of a document before are not taken back.
    FReading.reset();
    if (FVerify) FReading = std::make_unique<PageVerifierThreads>(ReadingThreads());
    if (FNext) FNext->StartDocument(metrics);
}

void CheckedPages::setDocumentTitle(const QString& title) {
    if (FNext) FNext->setDocumentTitle(title);
}

void CheckedPages::AddPage(RecordedPage&& page) {
    // A page that composition did not report has nothing to check.
    const bool reported = FPages < FReport.Pages.size();
    TReportedPage checked;
    if (reported) {
        checked = std::move(FReport.Pages[FPages]);
        FReport.Pages[FPages] = TReportedPage{};
        CheckPage(checked, FReport.Metrics);
    }
    ++FPages;
    if (!FReading || !reported) {
        // Pages are told in order: the ones being read come first.
        if (FReading)
            while (std::optional<PageVerifierThreads::TVerified> done = FReading->Take())
                Tell(std::move(done->Page), done->Report);
        Tell(std::move(page), checked);
        return;
    }
    while (FReading->Full()) {
        PageVerifierThreads::TVerified done = *FReading->Take();
        Tell(std::move(done.Page), done.Report);
    }
    FReading->Give(std::move(page), std::move(checked));
    while (std::optional<PageVerifierThreads::TVerified> done = FReading->TakeIfReady())
        Tell(std::move(done->Page), done->Report);
}

void CheckedPages::EndDocument() {
    if (FReading)
        while (std::optional<PageVerifierThreads::TVerified> done = FReading->Take())
            Tell(std::move(done->Page), done->Report);
    if (FNext) FNext->EndDocument();
}

void CheckedPages::Tell(RecordedPage&& page, const TReportedPage& reported) {
    for (const TSymbolReport& symbol : reported.Symbols) {
        ++FCount.Total;
        if (!symbol.Fails()) ++FCount.Passed;
        if (!symbol.Findings.empty()) FTellFinding(symbol);
    }
    if (FNext && !(FVerify && !AllPassed())) FNext->AddPage(std::move(page));
}
