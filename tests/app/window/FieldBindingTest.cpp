#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include "WindowFixture.h"
#include "app/window/FontFamilies.h"
#include "app/window/LayoutPanel.h"
#include "app/window/PreviewBox.h"

class FieldBindingTest : public QObject {
    Q_OBJECT

private slots:
    void NumberFieldsReadAsTheRecordExpects_data();
    void NumberFieldsReadAsTheRecordExpects();
    void SymbologyCaptionSelectsItsOwnSymbology();
    void FontNameMatchesWithoutCaseAndBoldCountsAsOne();
    void SymbolOptionsReachTheRecordAndTheFile();
    void SaveThenLoadLayoutShowsItWithoutRecomposing();
    void ALayoutFileThatCannotBeReadIsAnError();
    void ANumberTooLargeForAFieldStopsTheRefresh();
    void FieldsTakeOnlyWhatTheLayoutCanCompose();
    void AModuleTheBarcodeDoesNotTakeSaysWhichIsDrawn();
};

void FieldBindingTest::NumberFieldsReadAsTheRecordExpects_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("blank then 7") << " 7" << 7;
    QTest::newRow("7 then blank") << "7 " << 0;
    QTest::newRow("decimal point") << "7.5" << 0;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("hexadecimal") << "$1F" << 31;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blanks only") << "   " << 0;
}

// Every number field goes through the same reading; W and Rows stand for
// the two group boxes.
void FieldBindingTest::NumberFieldsReadAsTheRecordExpects() {
    QFETCH(QString, text);
    QFETCH(int, value);
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.Panel_Tool->Edit_TxmW->setText(text);
    window.Panel_Tool->Edit_Rows->setText(text);
    window.Action_Refresh->trigger();
    QCOMPARE(window.Txm().W, value);
    QCOMPARE(window.Txm().Rows, value);
    QCOMPARE(window.Panel_Tool->Edit_TxmW->text(), text);
}

void FieldBindingTest::SymbologyCaptionSelectsItsOwnSymbology() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QComboBox* types = window.Panel_Tool->ComboBox_TxmType;
    QCOMPARE(types->count(), 25);
    QCOMPARE(types->currentText(), QStringLiteral("Code39Extended"));

    types->setCurrentText(QStringLiteral("Code128C"));
    window.Action_Refresh->trigger();
    QCOMPARE(window.Txm().Type, bcCode128C);

    // Through a layout file and back into the fields: still Code128C.
    fixture.Dialogs.FileAnswers = {fixture.Path("c.TXM"), fixture.Path("c.TXM")};
    window.Action_SaveSetup->trigger();
    types->setCurrentIndex(0);
    window.Action_LoadSetup->trigger();
    QCOMPARE(types->currentText(), QStringLiteral("Code128C"));

    types->setCurrentIndex(-1);
    window.Action_Refresh->trigger();
    QCOMPARE(window.Txm().Type, bcCode39);
}

// QR Code's level and Data Matrix's shape go into the record and a layout
// file, come back into the fields, and are open only for their symbologies.
void FieldBindingTest::SymbolOptionsReachTheRecordAndTheFile() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TLayoutPanel& panel = *window.Panel_Tool;
    QCOMPARE(panel.ComboBox_QRLevel->currentText(), QStringLiteral("M"));
    QCOMPARE(panel.ComboBox_DMShape->currentIndex(), 0);
    QVERIFY(!panel.ComboBox_QRLevel->isEnabled());

    panel.ComboBox_TxmType->setCurrentText(QStringLiteral("QR Code"));
    QVERIFY(panel.ComboBox_QRLevel->isEnabled());
    QVERIFY(!panel.ComboBox_DMShape->isEnabled());
    panel.ComboBox_QRLevel->setCurrentText(QStringLiteral("H"));
    panel.ComboBox_DMShape->setCurrentIndex(1);
    window.Action_Refresh->trigger();
    QCOMPARE(window.Txm().Type, bcCodeQR);
    QCOMPARE(window.Txm().QRLevel, qrLevelH);
    QVERIFY(window.Txm().DMRectangular);

    fixture.Dialogs.FileAnswers = {fixture.Path("qr.TXM"), fixture.Path("qr.TXM")};
    window.Action_SaveSetup->trigger();
    panel.ComboBox_QRLevel->setCurrentIndex(0);
    panel.ComboBox_DMShape->setCurrentIndex(0);
    panel.ComboBox_TxmType->setCurrentText(QStringLiteral("GS1 DataMatrix"));
    QVERIFY(panel.ComboBox_DMShape->isEnabled());
    window.Action_LoadSetup->trigger();
    QCOMPARE(panel.ComboBox_TxmType->currentText(), QStringLiteral("QR Code"));
    QCOMPARE(panel.ComboBox_QRLevel->currentText(), QStringLiteral("H"));
    QCOMPARE(panel.ComboBox_DMShape->currentIndex(), 1);
}

void FieldBindingTest::FontNameMatchesWithoutCaseAndBoldCountsAsOne() {
    const QStringList families = InstalledFontFamilies();
    QVERIFY(!families.isEmpty());
    const QString family = families.first();
    TWindowFixture fixture;
    fixture.WriteFile("APP.INI",
                      "[TextFont]\r\nName=" + family.toLower().toUtf8() + "\r\nBold=2\r\n");
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QCOMPARE(window.Panel_Tool->ComboBox_FontName->currentText(), family);
    QVERIFY(window.Panel_Tool->CheckBox_FontBold->isChecked());

    window.Action_Refresh->trigger();
    QCOMPARE(QString::fromStdString(window.Txm().FontName), family);
    QCOMPARE(window.Txm().Bold, 1);
}

void FieldBindingTest::SaveThenLoadLayoutShowsItWithoutRecomposing() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TLayoutPanel& panel = *window.Panel_Tool;
    window.ListBox_Txm->setPlainText(NumberedList(3));
    panel.Edit_TxmW->setText(QStringLiteral("123"));
    panel.Edit_LeftChar->setText(QStringLiteral(" *号"));
    window.Action_Refresh->trigger();

    // Saved under a name without the extension, and an edit made after the
    // refresh is not in the file.
    panel.Edit_TxmH->setText(QStringLiteral("77"));
    fixture.Dialogs.FileAnswers = {fixture.Path("layout")};
    window.Action_SaveSetup->trigger();
    QCOMPARE(fixture.Dialogs.FileFilters.last(), QStringLiteral("排版设置文件(*.TXM)"));
    QVERIFY(QFile::exists(fixture.Path("layout.Txm")));
    QCOMPARE(window.StatusPanel[4]->text(), QString());

    panel.Edit_TxmW->setText(QStringLiteral("5"));
    panel.Edit_LeftChar->clear();
    QSignalSpy recompositions(window.PreviewBox_Txm, &TPreviewBox::PrinterPreviewChanged);
    fixture.Dialogs.FileAnswers = {fixture.Path("layout.Txm")};
    window.Action_LoadSetup->trigger();
    QCOMPARE(panel.Edit_TxmW->text(), QStringLiteral("123"));
    QCOMPARE(panel.Edit_TxmH->text(), QStringLiteral("100"));
    QCOMPARE(panel.Edit_LeftChar->text(), QStringLiteral(" *号"));
    QCOMPARE(window.StatusPanel[4]->text(),
             QStringLiteral("排版设置文件:") + fixture.Path("layout.Txm"));
    QCOMPARE(recompositions.count(), 0);
    QCOMPARE(window.ListBox_Txm->toPlainText(), NumberedList(3));
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
}

// /proc/self/mem is there for every process, root included, and reading it
// from its start fails.
void FieldBindingTest::ALayoutFileThatCannotBeReadIsAnError() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TLayoutPanel& panel = *window.Panel_Tool;
    panel.Edit_TxmW->setText(QStringLiteral("123"));
    window.Action_Refresh->trigger();
    const QString unreadable = QStringLiteral("/proc/self/mem");
    fixture.Dialogs.FileAnswers = {unreadable};
    window.Action_LoadSetup->trigger();
    QCOMPARE(fixture.Dialogs.Errors.size(), 1);
    QVERIFY2(
        fixture.Dialogs.Errors.first().startsWith(QStringLiteral("Cannot open file ") + unreadable),
        qPrintable(fixture.Dialogs.Errors.first()));
    QCOMPARE(panel.Edit_TxmW->text(), QStringLiteral("123"));
    QCOMPARE(window.StatusPanel[4]->text(), QString());
}

// 99999999999 is a number the user meant, not text that counts as 0: the
// refresh stops with the field's name and the record keeps what it held.
void FieldBindingTest::ANumberTooLargeForAFieldStopsTheRefresh() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    const std::int32_t before = window.Txm().H;
    window.Panel_Tool->Edit_TxmH->setText(QStringLiteral("2147483648"));
    window.Action_Refresh->trigger();
    QCOMPARE(fixture.Dialogs.Errors.size(), 1);
    QVERIFY2(fixture.Dialogs.Errors.first().contains(
                 QStringLiteral("'2147483648' 超出了可以输入的范围")),
             qPrintable(fixture.Dialogs.Errors.first()));
    QCOMPARE(window.Txm().H, before);
}

// Typed keys that would make a value the layout refuses are not taken;
// text on its way to a good value is.
void FieldBindingTest::FieldsTakeOnlyWhatTheLayoutCanCompose() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TLayoutPanel& panel = *fixture.Window->Panel_Tool;
    const struct {
        QLineEdit* Field;
        const char* Keys;
        const char* Text;
    } cases[] = {
        {panel.Edit_TxmW, "-5", "5"},              // a block is at least a dot wide
        {panel.Edit_TxmW, "10000001", "1000000"},  // and at most a million
        {panel.Edit_TxmW1, "-20", "-20"},          // a margin may be negative
        {panel.Edit_TxmW, "$1F", "$1F"},           // hexadecimal as the layout reads it
        {panel.Edit_TxmW, "7 ", "7"},              // a blank after the digits reads as 0
        {panel.Edit_TxmW, "7.5", "75"},
        {panel.Edit_Rows, "100000", "10000"},
        {panel.Edit_TxmSl, "0", "0"},  // on its way to 05, say
        {panel.Edit_TxmModul, "50", "5"},
        {panel.Edit_FontSize, "1001", "100"},
    };
    for (const auto& c : cases) {
        c.Field->clear();
        QTest::keyClicks(c.Field, QString::fromLatin1(c.Keys));
        QCOMPARE(c.Field->text(), QString::fromLatin1(c.Text));
    }
}

// A module outside 1 to 49 from a layout file is drawn with the module the
// barcode had; the window says so beside the field.
void FieldBindingTest::AModuleTheBarcodeDoesNotTakeSaysWhichIsDrawn() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QLabel* drawn = window.Panel_Tool->findChild<QLabel*>(QStringLiteral("Label_ModuleDrawn"));
    QVERIFY(drawn);
    window.Panel_Tool->Edit_TxmModul->setText(QStringLiteral("3"));
    QVERIFY(drawn->isHidden());
    window.ListBox_Txm->setPlainText(QStringLiteral("A1"));
    window.Action_Refresh->trigger();
    window.Panel_Tool->Edit_TxmModul->setText(QStringLiteral("214748365"));
    QVERIFY(!drawn->isHidden());
    QCOMPARE(drawn->text(), QStringLiteral("按 3 绘制"));
}

QTEST_MAIN(FieldBindingTest)
#include "FieldBindingTest.moc"
