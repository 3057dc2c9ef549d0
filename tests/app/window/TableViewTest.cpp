#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "WindowFixture.h"
#include "app/window/LayoutPanel.h"
#include "app/window/ListCountPanel.h"
#include "app/window/PreviewBox.h"
#include "app/window/RowFindingList.h"
#include "app/window/TablePanel.h"
#include "output/page/RecordedPage.h"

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

// Blocks with room for caption lines: one that does not fit its block is
// not drawn.
void RoomyBlocks(TWin_Kelvane& window) {
    window.Panel_Tool->Edit_TxmW->setText(QStringLiteral("600"));
    window.Panel_Tool->Edit_TxmH->setText(QStringLiteral("300"));
}

void Import(TWindowFixture& fixture, const QString& name, const QByteArray& bytes) {
    fixture.WriteFile(name, bytes);
    fixture.Dialogs.FileAnswers = {fixture.Path(name)};
    fixture.Window->Action_In->trigger();
}

void Choose(QComboBox& box, int item) {
    box.setCurrentIndex(item);
    emit box.activated(item);
}

// The first text of the page that is exactly this one.
const TextMark* FindText(const RecordedPage& page, const QString& text) {
    for (const PageMark& mark : page.Marks)
        if (const auto* found = std::get_if<TextMark>(&mark); found && found->Text == text)
            return found;
    return nullptr;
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
    void PlainListCaptionsSetInTheWindow();
    void TableCaptionsKeepTheirSettings();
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

void TableViewTest::PlainListCaptionsSetInTheWindow() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    Import(fixture, "codes.txt", "A1\nA2\n");
    RoomyBlocks(window);
    window.Action_Refresh->trigger();
    QVERIFY(!window.Dock_Table->isVisible());
    // The panel is reached from the menu though the list is no table.
    window.Action_Captions->trigger();
    QVERIFY(window.Dock_Table->isVisible());
    TTablePanel& panel = *window.TablePanel;
    QVERIFY(!panel.Table->isVisible());

    QTest::keyClicks(panel.Edit_Caption[0], "Item {1}");
    Choose(*panel.ComboBox_CaptionPlace[0], TTablePanel::AboveItem);
    panel.Edit_CaptionSize[0]->setValue(14);
    panel.CheckBox_CaptionBold[0]->click();
    Choose(*panel.ComboBox_CaptionAlign[0], static_cast<int>(TCaptionAlign::Left));
    const TCaptionLine set{"Item {1}", true, 14, true, TCaptionAlign::Left};
    QCOMPARE(window.Txm().Captions[0], set);
    QCOMPARE(window.Txm().Captions[1], TCaptionLine{});

    // The preview shows the caption only once refreshed: above its code, in
    // its own font, from the block's left where the code is centred.
    const TextMark* before = FindText(window.Document.Page(0), "Item A1");
    QVERIFY(!before);
    window.Action_Refresh->trigger();
    QCOMPARE(fixture.Dialogs.Errors, QStringList());
    const RecordedPage& page = window.Document.Page(0);
    const TextMark* caption = FindText(page, "Item A1");
    const TextMark* code = FindText(page, "A1");
    QVERIFY(caption);
    QVERIFY(code);
    QVERIFY(caption->Y + caption->Height <= code->Y);
    QVERIFY(caption->Font.bold());
    QVERIFY(!code->Font.bold());
    QVERIFY(caption->Font.pixelSize() > code->Font.pixelSize());
    QVERIFY(caption->X < code->X);

    // Saved and loaded back into a window that had none of it.
    fixture.Dialogs.FileAnswers = {fixture.Path("captions")};
    window.Action_SaveSetup->trigger();
    const QByteArray layout = fixture.ReadFile("captions.Txm");
    for (const char* key : {"Caption1=Item {1}", "Caption1Place=Above", "Caption1Size=14",
                            "Caption1Bold=1", "Caption1Align=Left"})
        QVERIFY2(layout.contains(key), key);
    QVERIFY(!layout.contains("Caption2"));

    TWindowFixture other;
    QVERIFY(other.Start());
    TWin_Kelvane& second = *other.Window;
    Import(other, "codes.txt", "B7\n");
    RoomyBlocks(second);
    QVERIFY(!second.Dock_Table->isVisible());
    other.Dialogs.FileAnswers = {fixture.Path("captions.Txm")};
    second.Action_LoadSetup->trigger();
    QCOMPARE(second.Txm().Captions[0], set);
    // A plain list with caption lines shows them.
    QVERIFY(second.Dock_Table->isVisible());
    const TTablePanel& loaded = *second.TablePanel;
    QCOMPARE(loaded.Edit_Caption[0]->text(), QStringLiteral("Item {1}"));
    QCOMPARE(loaded.ComboBox_CaptionPlace[0]->currentIndex(), int{TTablePanel::AboveItem});
    QCOMPARE(loaded.Edit_CaptionSize[0]->value(), 14);
    QVERIFY(loaded.CheckBox_CaptionBold[0]->isChecked());
    QCOMPARE(loaded.ComboBox_CaptionAlign[0]->currentIndex(), int(TCaptionAlign::Left));
    second.Action_Refresh->trigger();
    QVERIFY(FindText(second.Document.Page(0), "Item B7"));
}

void TableViewTest::TableCaptionsKeepTheirSettings() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    Import(fixture, "shelf.csv", Shelf);
    TTablePanel& panel = *window.TablePanel;
    ChooseRole(panel, 2, TTablePanel::QuantityRole);
    QTest::keyClicks(panel.Edit_Caption[2], "{Name}");
    Choose(*panel.ComboBox_CaptionAlign[2], static_cast<int>(TCaptionAlign::Right));
    QCOMPARE(window.Txm().Captions[2].Align, TCaptionAlign::Right);
    QCOMPARE(window.Txm().Captions[2].Above, false);
    // A plain list then a table again: the roles are the table's, the
    // caption lines the layout's, nothing of the table lingers in between.
    Import(fixture, "codes.txt", "C1\n");
    QVERIFY(window.Dock_Table->isVisible());
    panel.Edit_CaptionSize[2]->setValue(10);
    QCOMPARE(window.Txm().QuantityColumn, std::string("Qty"));
    QCOMPARE(window.Txm().Captions[2].FontSize, 10);
    Import(fixture, "shelf.csv", Shelf);
    QCOMPARE(panel.RoleBox(2)->currentIndex(), int{TTablePanel::QuantityRole});
    QCOMPARE(panel.Edit_CaptionSize[2]->value(), 10);
    QCOMPARE(panel.ComboBox_CaptionAlign[2]->currentIndex(), int(TCaptionAlign::Right));
    RoomyBlocks(window);
    window.Action_Refresh->trigger();
    QCOMPARE(fixture.Dialogs.Errors, QStringList());
    QVERIFY(FindText(window.Document.Page(0), "Bolt, M6"));
}

QTEST_MAIN(TableViewTest)
#include "TableViewTest.moc"
