/*
 * Turns table text into the rows shown in the dock, the label count and the labels that
 * composition uses. All three parse with FListFormat and the header setting and column roles in
 * FTxm, so they agree on what a row is. TakeListFormat must therefore run before ShowTableOf, as
 * ShowList does. Without a format the list is plain lines and the dock stays hidden. Findings from
 * the check open in a list of their own, which leads back to the line in the editor.
 */
#include <QCheckBox>
#include <QDockWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <set>

#include "app/window/LayoutPanel.h"
#include "app/window/ListCountPanel.h"
#include "app/window/RowFindingList.h"
#include "app/window/TablePanel.h"
#include "app/window/W_Kelvane.h"
#include "files/TableList.h"

// Table lists in the window: their first rows with the column roles, their
// labels checked row by row before they are composed, and the findings with
// the rows they point to.

void TWin_Kelvane::createTableDock() {
    TablePanel = new TTablePanel;
    Dock_Table = new QDockWidget(tr("表格列表"), this);
    Dock_Table->setObjectName(QStringLiteral("Dock_Table"));
    Dock_Table->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    Dock_Table->setWidget(TablePanel);
    addDockWidget(Qt::BottomDockWidgetArea, Dock_Table);
    Dock_Table->hide();
    // FTxm takes the new roles first: the staleness check reads them from there.
    connect(TablePanel, &TTablePanel::Changed, this, [this] {
        TablePanel->ToSettings(FTxm);
        Label_ListCount->ScheduleCount();
        CheckStale();
    });
}

void TWin_Kelvane::TakeListFormat() {
    // Kept apart from DataFile: when FollowDataFile clears that name, the list is still parsed as
    // a table.
    FListFormat = ListTableFormat(FTxm, FTxm.DataFile);
}

void TWin_Kelvane::ShowTableOf(const QString& list) {
    const std::optional<TableFormat> format = FListFormat;
    Dock_Table->setVisible(format.has_value());
    if (format)
        TablePanel->ShowTable(ParseTable(list.toStdString(), *format, FTxm.TableHeader), FTxm);
}

TListCount TWin_Kelvane::CountListText(std::string_view text) const {
    const std::optional<TableFormat> format = FListFormat;
    if (!format) return CountList(text, Panel_Tool->CheckBox_Quantity->isChecked());
    const TLabelList labels = TableLabels(ParseTable(text, *format, FTxm.TableHeader), FTxm);
    TListCount count;
    for (const TLabelEntry& label : labels.Entries) {
        // A row with 3 copies adds 3 labels but one code, and no code if its code is empty.
        count.Labels += label.Copies;
        count.Codes += !label.Code.empty();
    }
    // A set, so that a line with two errors counts once.
    std::set<std::int64_t> linesInError;
    for (const TListFinding& finding : labels.Findings)
        if (finding.Kind == ListFindingKind::Error) linesInError.insert(finding.Line);
    count.LinesInError = static_cast<std::int64_t>(linesInError.size());
    return count;
}

std::shared_ptr<const TLabelList> TWin_Kelvane::CheckedLabels(
    std::string_view text, const std::vector<std::string>& lines) const {
    if (const std::optional<TableFormat> format = FListFormat)
        return std::make_shared<const TLabelList>(
            TableLabels(ParseTable(text, *format, FTxm.TableHeader), FTxm));
    if (HasCaptions(FTxm))
        return std::make_shared<const TLabelList>(
            PlainLabels(lines, FTxm, Panel_Tool->CheckBox_Quantity->isChecked()));
    // Null tells ComposeFromList to work from the bare lines.
    return nullptr;
}

void TWin_Kelvane::ShowRowFindings(const std::vector<TListFinding>& findings) {
    // Closed even when there are no new findings, so that a corrected list leaves no old ones on
    // screen.
    if (FRowFindings) FRowFindings->close();
    if (findings.empty()) return;
    FRowFindings = new TRowFindingList(
        findings, [this](std::int64_t line) { ShowListLine(line); }, this);
    FRowFindings->setAttribute(Qt::WA_DeleteOnClose);
    FRowFindings->show();
}

void TWin_Kelvane::ShowListLine(std::int64_t line) {
    const QTextBlock block = ListBox_Txm->document()->findBlockByNumber(static_cast<int>(line - 1));
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    ListBox_Txm->setTextCursor(cursor);
    ListBox_Txm->ensureCursorVisible();
    TablePanel->ShowLine(line);
}
