#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "app/window/Dialogs.h"
#include "app/window/FailureList.h"
#include "app/window/LayoutPanel.h"
#include "app/window/PreviewBox.h"
#include "app/window/W_Kelvane.h"

// Whether every symbol of the composed pages scans: the layout checks after
// each composition, reading every symbol back on the verify command.

QLabel* TWin_Kelvane::VerifyPanel() {
    if (!FVerifyPanel) {
        FVerifyPanel = new QLabel(this);
        FVerifyPanel->setObjectName(QStringLiteral("VerifyPanel"));
        statusBar()->addPermanentWidget(FVerifyPanel);
    }
    return FVerifyPanel;
}

void TWin_Kelvane::Action_VerifyExecute() {
    if (!FollowDataFile()) return;
    std::vector<TSymbolReport> failures;
    if (ComposeFromList(true, &failures) != ComposeOutcome::Composed) return;
    const TCheckCount& count = FCheckCount;
    ShowCheckLine(tr("%1 / %2 个条码通过校验").arg(count.Passed).arg(count.Total));
    if (count.Passed == count.Total) return;
    TCompositionReport failing;
    failing.Pages.emplace_back().Symbols = std::move(failures);
    auto* list = new TFailureList(
        failing, [this](int page) { GoToPage(page - PreviewBox_Txm->CurrentPage()); }, this);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->show();
}

bool TWin_Kelvane::PrintDespiteFailures() {
    const TCheckCount& count = FCheckCount;
    if (count.Passed == count.Total) return true;
    return Dialogs.PrintDespiteFailures(this, static_cast<int>(count.Total - count.Passed));
}
