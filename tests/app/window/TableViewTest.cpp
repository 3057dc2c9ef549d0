#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include "WindowFixture.h"
#include "app/window/ListCountPanel.h"
#include "app/window/PreviewBox.h"
#include "app/window/RowFindingList.h"
#include "app/window/TablePanel.h"

// A table list in the window: its first rows with a role drop-down above
// each column, the roles and captions going to the layout's keys, the count
// with the table's quantities, and the findings of the row check.

namespace {

// Two quoted cells hold the separator; the third row's name runs over two
// lines of the file.
const QByteArray Shelf =
    "Sku,Name,Qty\r\n"
    "A-1,\"Bolt, M6\",3\r\n"
    "A-2,Nut,2\r\n"
    "A-3,\"Washer\r\nlarge\",5\r\n";

QStringList Headers(const QTableWidget& table) {
    QStringList headers;
    for (int c = 0; c < table.columnCount(); ++c) headers << table.horizontalHeaderItem(c)->text();
    return headers;
}

QList<int> Roles(const TTablePanel& panel) {
    QList<int> roles;
    for (int c = 0; c < panel.ColumnCount(); ++c) roles << panel.RoleBox(c)->currentIndex();
    return roles;
}

void ChooseRole(TTablePanel& panel, int column, int role) {
    QComboBox& box = *panel.RoleBox(column);
    box.setCurrentIndex(role);
    emit box.activated(role);
}

void Import(TWindowFixture& fixture, const QString& name, const QByteArray& bytes) {
    fixture.WriteFile(name, bytes);
    fixture.Dialogs.FileAnswers = {fixture.Path(name)};
    fixture.Window->Action_In->trigger();
}

}  // namespace

class TableViewTest : public QObject {
    Q_OBJECT

private slots:
    void TableShowsRowsAndRoles();
    void RolesAndCaptionsGoToTheLayout();
    void PlainListShowsNoTable();
    void KeptTableStaysATable();
    void AmbiguousHeadersGoByNumber();
    void RowFindingsStopAndShowTheirRows();
};

void TableViewTest::TableShowsRowsAndRoles() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    Import(fixture, "shelf.csv", Shelf);
    QVERIFY(window.Dock_Table->isVisible());
    const TTablePanel& panel = *window.TablePanel;
    const QTableWidget& table = *panel.Table;
    QCOMPARE(Headers(table), (QStringList{"Sku", "Name", "Qty"}));
    // The role row above three rows, each named by the line it begins on.
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(table.verticalHeaderItem(3)->text(), QStringLiteral("4"));
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("Bolt, M6"));
    QCOMPARE(table.item(3, 1)->text(), QStringLiteral("Washer\nlarge"));
    QCOMPARE(panel.RoleBox(0)->count(), 3);
    QCOMPARE(panel.RoleBox(0)->itemText(TTablePanel::QuantityRole), QStringLiteral("数量"));
    // An old layout names no column: the first is the code.
    QCOMPARE(Roles(panel),
             (QList<int>{TTablePanel::CodeRole, TTablePanel::UnusedRole, TTablePanel::UnusedRole}));
    QTRY_COMPARE(window.Label_ListCount->text(), QStringLiteral("条码：3  标签：3"));
}

void TableViewTest::RolesAndCaptionsGoToTheLayout() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    Import(fixture, "shelf.csv", Shelf);
    TTablePanel& panel = *window.TablePanel;

    ChooseRole(panel, 2, TTablePanel::QuantityRole);
    QCOMPARE(window.Txm().QuantityColumn, std::string("Qty"));
    QTRY_COMPARE(window.Label_ListCount->text(), QStringLiteral("条码：3  标签：10"));

    // Another column made the code takes the role from the first.
    ChooseRole(panel, 1, TTablePanel::CodeRole);
    QCOMPARE(Roles(panel), (QList<int>{TTablePanel::UnusedRole, TTablePanel::CodeRole,
                                       TTablePanel::QuantityRole}));
    QCOMPARE(window.Txm().CodeColumn, std::string("Name"));
    // The quantity made the code: it is the quantity no more.
    ChooseRole(panel, 2, TTablePanel::CodeRole);
    QCOMPARE(Roles(panel),
             (QList<int>{TTablePanel::UnusedRole, TTablePanel::UnusedRole, TTablePanel::CodeRole}));
    QCOMPARE(window.Txm().CodeColumn, std::string("Qty"));
    QCOMPARE(window.Txm().QuantityColumn, std::string());
    // No column left the code: the first takes it.
    ChooseRole(panel, 2, TTablePanel::UnusedRole);
    QCOMPARE(Roles(panel),
             (QList<int>{TTablePanel::CodeRole, TTablePanel::UnusedRole, TTablePanel::UnusedRole}));
    QCOMPARE(window.Txm().CodeColumn, std::string());
    ChooseRole(panel, 2, TTablePanel::QuantityRole);
    QCOMPARE(window.Txm().QuantityColumn, std::string("Qty"));

    QTest::keyClicks(panel.Edit_Caption[1], "{Name} ({Qty})");
    QCOMPARE(window.Txm().Captions[1].Template, std::string("{Name} ({Qty})"));

    // Saved with the layout, and the pages carry the quantities: ten labels
    // fill one page, twice as many copies of each fill more.
    fixture.Dialogs.FileAnswers = {fixture.Path("shelf")};
    window.Action_SaveSetup->trigger();
    const QByteArray layout = fixture.ReadFile("shelf.Txm");
    QVERIFY(layout.contains("QuantityColumn=Qty"));
    QVERIFY(layout.contains("Caption2={Name} ({Qty})"));
    window.Action_Refresh->trigger();
    QCOMPARE(fixture.Dialogs.Errors, QStringList());
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 1);
    QVERIFY(!window.findChild<TRowFindingList*>());
}

void TableViewTest::PlainListShowsNoTable() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    Import(fixture, "shelf.csv", Shelf);
    QVERIFY(window.Dock_Table->isVisible());
    // The same commas in a .txt file are codes.
    Import(fixture, "shelf.txt", Shelf);
    QVERIFY(!window.Dock_Table->isVisible());
    QTRY_COMPARE(window.Label_ListCount->text(), QStringLiteral("条码：5  标签：5"));
}

void TableViewTest::KeptTableStaysATable() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    Import(fixture, "shelf.csv", Shelf);
    ChooseRole(*window.TablePanel, 2, TTablePanel::QuantityRole);
    window.ListBox_Txm->moveCursor(QTextCursor::End);
    QTest::keyClicks(window.ListBox_Txm, "A-4,Pin,90");
    fixture.Dialogs.ReloadAnswers = {TReloadAnswer::KeepList};
    window.Action_Refresh->trigger();
    QCOMPARE(fixture.Dialogs.ReloadQuestions.size(), 1);
    QCOMPARE(window.Txm().DataFile, std::string());
    // Still read as a table: its rows, not its lines, with their quantities
    // (100 labels fill two pages where the file's ten fill one).
    QVERIFY(window.Dock_Table->isVisible());
    QTRY_COMPARE(window.Label_ListCount->text(), QStringLiteral("条码：4  标签：100"));
    QCOMPARE(fixture.Dialogs.Errors, QStringList());
    QVERIFY(!window.findChild<TRowFindingList*>());
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 2);
}

void TableViewTest::AmbiguousHeadersGoByNumber() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    Import(fixture, "twice.csv", "Code,Code,2024\nX,Y,1\n");
    TTablePanel& panel = *window.TablePanel;
    ChooseRole(panel, 1, TTablePanel::CodeRole);
    QCOMPARE(window.Txm().CodeColumn, std::string("2"));
    ChooseRole(panel, 2, TTablePanel::QuantityRole);
    QCOMPARE(window.Txm().QuantityColumn, std::string("3"));
    window.Action_Refresh->trigger();
    QCOMPARE(fixture.Dialogs.Errors, QStringList());
    QVERIFY(!window.findChild<TRowFindingList*>());
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 1);
}

void TableViewTest::RowFindingsStopAndShowTheirRows() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    Import(fixture, "bad.csv",
           "Sku,Qty\n"
           "B-1,2\n"
           "B-2,0\n"
           "B-3\n"
           "B-4,x\n");
    ChooseRole(*window.TablePanel, 1, TTablePanel::QuantityRole);
    QTRY_COMPARE(window.Label_ListCount->text(), QStringLiteral("条码：1  标签：2\n有误：3 行"));

    window.Action_Refresh->trigger();
    // Nothing is composed; every bad row is listed with its line.
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 0);
    auto* findings = window.findChild<TRowFindingList*>();
    QVERIFY(findings);
    QVERIFY(findings->isVisible());
    const QTableWidget& table = *findings->Table;
    QStringList lines;
    for (int row = 0; row < table.rowCount(); ++row) lines << table.item(row, 0)->text();
    QCOMPARE(lines, (QStringList{"3", "4", "5"}));
    QCOMPARE(table.item(0, 1)->text(), QStringLiteral("2"));
    QCOMPARE(table.item(0, 2)->text(), QStringLiteral("0"));

    // Choosing a finding shows its line in the list and its row in the table.
    findings->Table->setCurrentCell(2, 0);
    const QTextCursor cursor = window.ListBox_Txm->textCursor();
    QCOMPARE(cursor.blockNumber(), 4);
    QCOMPARE(cursor.selectedText(), QStringLiteral("B-4,x"));
    const QList<QTableWidgetSelectionRange> selected = window.TablePanel->Table->selectedRanges();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(window.TablePanel->Table->verticalHeaderItem(selected[0].topRow())->text(),
             QStringLiteral("5"));

    // The file mended, the list composes and the findings go.
    fixture.WriteFile("bad.csv", "Sku,Qty\nB-1,2\nB-2,1\n");
    window.Action_Refresh->trigger();
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 1);
    QTRY_VERIFY(!window.findChild<TRowFindingList*>());
}

QTEST_MAIN(TableViewTest)
#include "TableViewTest.moc"
