#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QStatusBar>

#include "app/Dialogs.h"
#include "app/FailureList.h"
#include "app/PreviewBox.h"
#include "app/W_Kelvane.h"
#include "app/W_ProgressBar.h"
#include "layout/LayoutChecks.h"
#include "output/verify/SymbolVerifier.h"

// Whether every symbol of the composed pages scans: the layout checks after
// each composition, reading every symbol back on the verify command.

namespace {

// The symbols that fail or warn, framed with their quiet zones.
std::vector<TPreviewFrame> FindingFrames(const TCompositionReport& report) {
    std::vector<TPreviewFrame> frames;
    for (const TReportedPage& page : report.Pages)
        for (const TSymbolReport& s : page.Symbols) {
            if (!s.Fails() && !s.Warns()) continue;
            const TDotBox box = s.WithQuietZones();
            frames.push_back(
                {s.Page,
                 QRect(QPoint(static_cast<int>(box.Left), static_cast<int>(box.Top)),
                       QPoint(static_cast<int>(box.Right - 1), static_cast<int>(box.Bottom - 1))),
                 s.Fails()});
        }
    return frames;
}

}  // namespace

QLabel* TWin_Kelvane::VerifyPanel() {
    if (!FVerifyPanel) {
        FVerifyPanel = new QLabel(this);
        FVerifyPanel->setObjectName(QStringLiteral("VerifyPanel"));
        statusBar()->addPermanentWidget(FVerifyPanel);
    }
    return FVerifyPanel;
}

void TWin_Kelvane::ShowLayoutChecks() {
    CheckLayout(FReport);
    FVerified = false;
    PreviewBox_Txm->SetFrames(FindingFrames(FReport));
    const TCheckCount count = CountPassed(FReport);
    VerifyPanel()->setText(
        count.Passed == count.Total
            ? QString()
            : tr("%1 个条码排版检查未通过，请校验").arg(count.Total - count.Passed));
}

void TWin_Kelvane::Action_VerifyExecute() {
    RefreshPages();
    if (FReport.Pages.empty()) return;
    QPointer<TWin_ProgressBar> progress = new TWin_ProgressBar(this);
    try {
        VerifyDocument(Document, FReport, *progress);
    } catch (...) {
        if (progress) progress->deleteLater();
        throw;
    }
    FVerified = true;
    PreviewBox_Txm->SetFrames(FindingFrames(FReport));
    const TCheckCount count = CountPassed(FReport);
    VerifyPanel()->setText(tr("%1 / %2 个条码通过校验").arg(count.Passed).arg(count.Total));
    if (count.Passed == count.Total) return;
    auto* list = new TFailureList(
        FReport, [this](int page) { GoToPage(page - PreviewBox_Txm->CurrentPage()); }, this);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->show();
}

bool TWin_Kelvane::PrintDespiteFailures() {
    const TCheckCount count = CountPassed(FReport);
    if (count.Passed == count.Total) return true;
    return Dialogs.PrintDespiteFailures(this, static_cast<int>(count.Total - count.Passed));
}
