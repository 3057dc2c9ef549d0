#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"
#include "app/window/LayoutPanel.h"
#include "app/window/PreviewBox.h"
#include "layout/LabelSheets.h"

namespace {

TPageMetrics Printer(int dpi, int offset) {
    TPageMetrics metrics;
    metrics.ResolutionX = metrics.ResolutionY = dpi;
    metrics.PrintableLeft = metrics.PrintableTop = offset;
    metrics.PageWidth = 210 * dpi * 10 / 254 - 2 * offset;
    metrics.PageHeight = 297 * dpi * 10 / 254 - 2 * offset;
    return metrics;
}

void Choose(TLayoutPanel& panel, const QString& name) {
    const int index = panel.ComboBox_Sheet->findData(name);
    QVERIFY(index > 0);
    panel.ComboBox_Sheet->setCurrentIndex(index);
    emit panel.ComboBox_Sheet->activated(index);
}

QStringList BlockFields(const TLayoutPanel& panel) {
    QStringList texts;
    for (const QLineEdit* field :
         {panel.Edit_TxmW, panel.Edit_TxmW1, panel.Edit_TxmW2, panel.Edit_Cols, panel.Edit_TxmH,
          panel.Edit_TxmH1, panel.Edit_TxmH2, panel.Edit_Rows})
        texts << field->text();
    return texts;
}

}  // namespace

class SheetTest : public QObject {
    Q_OBJECT

private slots:
    void AChosenSheetFillsTheFieldsAndFollowsThePrinter();
    void TypingIntoAFilledFieldMakesTheLayoutCustom();
    void TheRecordNamesTheSheetBothWays();
    void RefreshStartsAtTheStartPositionAndCountsQuantities();
};

void SheetTest::AChosenSheetFillsTheFieldsAndFollowsThePrinter() {
    TLayoutPanel panel;
    QSignalSpy papers(&panel, &TLayoutPanel::SheetPaperChosen);
    panel.SetPageMetrics(Printer(300, 0));
    Choose(panel, QStringLiteral("A4 3×8 70×37 mm"));
    // 70 mm = 826.8 dots, 0.5 mm = 5.9, 37 mm = 437.0 at 300 dpi.
    QCOMPARE(BlockFields(panel), QStringList({"827", "0", "0", "3", "437", "6", "0", "8"}));
    QCOMPARE(papers.count(), 1);
    QCOMPARE(papers.at(0).at(0).toString(), QStringLiteral("A4"));
    QVERIFY(panel.Label_SheetLost->text().isEmpty());

    // Another printer: its resolution, and a printable area 4 mm in.
    panel.SetPageMetrics(Printer(600, 94));
    QCOMPARE(BlockFields(panel), QStringList({"1654", "-94", "0", "3", "874", "-82", "0", "8"}));
    QCOMPARE(panel.Label_SheetLost->text(),
             QStringLiteral("第 1 列、第 3 列、第 1 行、第 8 行的标签超出了打印机的可打印区域"));
}

void SheetTest::TypingIntoAFilledFieldMakesTheLayoutCustom() {
    TLayoutPanel panel;
    panel.SetPageMetrics(Printer(300, 0));
    Choose(panel, QStringLiteral("Letter 3×10 2⅝×1 in"));
    QCOMPARE(panel.Edit_TxmW->text(), QStringLiteral("788"));
    QTest::keyClicks(panel.Edit_TxmH2, QStringLiteral("5"));
    QCOMPARE(panel.ComboBox_Sheet->currentIndex(), 0);
    QCOMPARE(panel.ComboBox_Sheet->currentText(), QStringLiteral("自定义"));
    panel.SetPageMetrics(Printer(600, 0));
    QCOMPARE(panel.Edit_TxmW->text(), QStringLiteral("788"));
    TTxm txm;
    panel.FieldsToSettings(txm);
    QCOMPARE(txm.Sheet, std::string());
    QCOMPARE(txm.H2, 5);
}

void SheetTest::TheRecordNamesTheSheetBothWays() {
    TLayoutPanel panel;
    panel.SetPageMetrics(Printer(600, 0));
    TTxm txm;
    txm.Sheet = "A4 2×7 99.1×38.1 mm";
    panel.SettingsToFields(txm);
    QCOMPARE(panel.ComboBox_Sheet->currentText(),
             QStringLiteral("A4 2×7 99.1×38.1 mm　99.1 × 38.1 mm　每张 14 个"));
    QCOMPARE(panel.Edit_TxmH->text(), QStringLiteral("900"));  // 1.5 in
    TTxm back;
    panel.FieldsToSettings(back);
    QCOMPARE(back.Sheet, txm.Sheet);
    QCOMPARE(back.Cols, 2);

    txm.Sheet = "no such sheet";
    panel.SettingsToFields(txm);
    QCOMPARE(panel.ComboBox_Sheet->currentIndex(), 0);
    QCOMPARE(panel.Edit_TxmW->text(), QStringLiteral("100"));
}

void SheetTest::RefreshStartsAtTheStartPositionAndCountsQuantities() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    // The no-printer page holds 7 × 11 = 77 blocks of the default layout.
    window.ListBox_Txm->setPlainText(QStringLiteral("A\t3\nB"));
    window.Panel_Tool->Edit_Start->setText(QStringLiteral("76"));
    window.Action_Refresh->trigger();
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 1);
    window.Panel_Tool->CheckBox_Quantity->setChecked(true);
    window.Action_Refresh->trigger();
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 2);

    window.ListBox_Txm->setPlainText(QStringLiteral("A\t3\nB\tx"));
    window.Action_Refresh->trigger();
    QCOMPARE(fixture.Dialogs.Errors.size(), 1);
    QVERIFY(fixture.Dialogs.Errors[0].contains(QStringLiteral("第 2 行的数量")));

    window.close();
    const QByteArray ini = fixture.ReadFile(QStringLiteral("APP.INI"));
    QVERIFY(ini.contains("PerLineQuantity=1\r\nStartPosition=76\r\n"));
}

QTEST_MAIN(SheetTest)
#include "SheetTest.moc"
