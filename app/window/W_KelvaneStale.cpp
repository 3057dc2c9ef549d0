#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextDocument>

#include "app/window/LayoutPanel.h"
#include "app/window/W_Kelvane.h"

// A preview and a check line that stay on screen after the layout or the
// list has changed say that they are out of date, until the next
// composition.

void TWin_Kelvane::WatchForStaleness() {
    const auto check = [this] { CheckStale(); };
    for (auto* field : Panel_Tool->findChildren<QLineEdit*>())
        connect(field, &QLineEdit::textChanged, this, check);
    for (auto* box : Panel_Tool->findChildren<QComboBox*>()) {
        connect(box, &QComboBox::currentIndexChanged, this, check);
        connect(box, &QComboBox::editTextChanged, this, check);
    }
    for (auto* box : Panel_Tool->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::toggled, this, check);
    connect(Action_Grid, &QAction::toggled, this, check);
    connect(ListBox_Txm, &QPlainTextEdit::textChanged, this, [this] {
        FListAsComposed = ListAsComposed();
        CheckStale();
    });
}

ComposedFrom TWin_Kelvane::CurrentSettings() const {
    ComposedFrom settings{
        FTxm,
        TComposeOptions{.StartPosition = Panel_Tool->StartPosition(),
                        .PerLineQuantity = Panel_Tool->CheckBox_Quantity->isChecked(),
                        .ShowGrid = Action_Grid->isChecked(),
                        .OutlinesOnSheet = FState.Setup.PrintOutlines},
        FPageMetrics,
        {}};
    Panel_Tool->FieldsToSettings(settings.Txm);
    return settings;
}

bool TWin_Kelvane::ListAsComposed() const {
    if (!FComposedFrom) return true;
    // A list may hold a million lines: one of another length is another
    // list without copying it out, and typing changes the length. The
    // document counts one separator more than the text has.
    if (ListBox_Txm->document()->characterCount() != FComposedFrom->List.size() + 1) return false;
    return ListBox_Txm->toPlainText() == FComposedFrom->List;
}

void TWin_Kelvane::RememberComposed() {
    FComposedFrom = CurrentSettings();
    FComposedFrom->List = ListBox_Txm->toPlainText();
    FListAsComposed = true;
    CheckStale();
}

void TWin_Kelvane::CheckStale() {
    // Before the first composition there is nothing to be out of date.
    const bool stale =
        FComposedFrom && !(FListAsComposed && CurrentSettings().SameSettings(*FComposedFrom));
    if (stale == FStale) return;
    FStale = stale;
    StalePanel()->setVisible(FStale);
    ShowCheckLine(FCheckLine);
}

QLabel* TWin_Kelvane::StalePanel() {
    if (!FStalePanel) {
        FStalePanel = new QLabel(tr("预览已过时，请刷新"), this);
        FStalePanel->setObjectName(QStringLiteral("StalePanel"));
        statusBar()->addPermanentWidget(FStalePanel);
        FStalePanel->setVisible(FStale);
    }
    return FStalePanel;
}

void TWin_Kelvane::ShowCheckLine(const QString& line) {
    FCheckLine = line;
    VerifyPanel()->setText(FStale && !line.isEmpty() ? tr("%1（已过时）").arg(line) : line);
}
