#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTest>

#include "app/window/LayoutPanel.h"
#include "layout/LabelSheets.h"

// The sheet box on gLabels' template database as Debian installs it.

namespace {

QStringList Shown(const TLayoutPanel& panel) {
    return qobject_cast<QStringListModel*>(panel.Finder_Sheet->model())->stringList();
}

void Type(TLayoutPanel& panel, const QString& query) {
    QLineEdit* typed = panel.ComboBox_Sheet->lineEdit();
    typed->selectAll();
    QTest::keyClick(typed, Qt::Key_Backspace);
    QTest::keyClicks(typed, query);
}

// gLabels measures this sheet in points: 181.4 pt across.
const QString L7160 = QStringLiteral("Avery L7160　63.99 × 38.1 mm　每张 21 个");
const QString Avery5160 = QStringLiteral("Avery 5160　2.625 × 1 in　每张 30 个");

}  // namespace

class SheetFinderTest : public QObject {
    Q_OBJECT

private slots:
    void TheBoxOffersTheDatabase();
    void TypingFiltersTheSheets_data();
    void TypingFiltersTheSheets();
    void EnterTakesTheFirstSheetFound();
    void LeavingWithoutAChoiceKeepsTheSheet();
};

void SheetFinderTest::TheBoxOffersTheDatabase() {
    TLayoutPanel panel;
    QComboBox* box = panel.ComboBox_Sheet;
    QCOMPARE(box->itemText(0), QStringLiteral("自定义"));
    QVERIFY2(box->count() > 1000, qPrintable(QString::number(box->count())));
    QVERIFY(box->findText(L7160) > 0);
    // The database stands in for the built-in sheets.
    QCOMPARE(box->findText(QStringLiteral("A4 3×8 70×37 mm"), Qt::MatchStartsWith), -1);
}

void SheetFinderTest::TypingFiltersTheSheets_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("found");       // one entry that must be listed
    QTest::addColumn<QString>("everyEntry");  // a pattern every entry listed matches
    QTest::addColumn<int>("least");           // the fewest entries listed

    QTest::newRow("part number") << "L7160" << L7160 << "" << 1;
    QTest::newRow("lower case") << "l7160" << L7160 << "" << 1;
    QTest::newRow("part of a part number") << "7160" << L7160 << "" << 3;
    QTest::newRow("brand and part") << "avery 5160" << Avery5160 << "^Avery " << 1;
    QTest::newRow("size in mm") << "70x37"
                                << ""
                                << "　70 × 37(\\.\\d+)? mm　" << 3;
    QTest::newRow("size in inches") << "2.625 x 1" << Avery5160 << "" << 5;
    QTest::newRow("brand and size") << "avery 64 x 38.1 mm" << L7160 << "^Avery " << 2;
    QTest::newRow("nothing") << "zz-no-such-sheet"
                             << ""
                             << "" << 0;
}

void SheetFinderTest::TypingFiltersTheSheets() {
    QFETCH(QString, query);
    QFETCH(QString, found);
    QFETCH(QString, everyEntry);
    QFETCH(int, least);
    TLayoutPanel panel;
    Type(panel, query);
    const QStringList shown = Shown(panel);
    QVERIFY2(shown.size() >= least, qPrintable(shown.join(u'\n')));
    if (least == 0) QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u'\n')));
    if (!found.isEmpty()) QVERIFY2(shown.contains(found), qPrintable(shown.join(u'\n')));
    for (const QString& entry : shown)
        QVERIFY2(entry.contains(QRegularExpression(everyEntry)), qPrintable(entry));
    // Typing is not choosing: the layout stays custom until a sheet is taken.
    QCOMPARE(panel.ComboBox_Sheet->currentIndex(), 0);
    QCOMPARE(panel.ComboBox_Sheet->lineEdit()->text(), query);
}

void SheetFinderTest::EnterTakesTheFirstSheetFound() {
    TLayoutPanel panel;
    TPageMetrics metrics;
    metrics.ResolutionX = metrics.ResolutionY = 300;
    metrics.PageWidth = 2480;
    metrics.PageHeight = 3508;
    panel.SetPageMetrics(metrics);
    Type(panel, QStringLiteral("L7160"));
    QCOMPARE(Shown(panel).value(0), L7160);
    QTest::keyClick(panel.ComboBox_Sheet->lineEdit(), Qt::Key_Return);
    QCOMPARE(panel.ComboBox_Sheet->lineEdit()->text(), L7160);
    QVERIFY(panel.ChosenSheet() != nullptr);
    // 181.4 pt = 755.8 dots and 38.1 mm = 450.0 dots at 300 dpi.
    QCOMPARE(panel.Edit_TxmW->text(), QStringLiteral("756"));
    QCOMPARE(panel.Edit_TxmH->text(), QStringLiteral("450"));
    QCOMPARE(panel.Edit_Cols->text(), QStringLiteral("3"));
    QCOMPARE(panel.Edit_Rows->text(), QStringLiteral("7"));
    TTxm txm;
    panel.FieldsToSettings(txm);
    QCOMPARE(txm.SheetBrand, std::string("Avery"));
    QCOMPARE(txm.SheetPart, std::string("L7160"));

    // The layout read back names the same sheet.
    TLayoutPanel other;
    other.SettingsToFields(txm);
    QCOMPARE(other.ComboBox_Sheet->currentText(), L7160);
}

void SheetFinderTest::LeavingWithoutAChoiceKeepsTheSheet() {
    TLayoutPanel panel;
    TTxm txm;
    txm.SheetBrand = "avery";
    txm.SheetPart = "5160";
    panel.SettingsToFields(txm);
    QCOMPARE(panel.ComboBox_Sheet->currentText(), Avery5160);
    Type(panel, QStringLiteral("zz-no-such-sheet"));
    QTest::keyClick(panel.ComboBox_Sheet->lineEdit(), Qt::Key_Return);
    QCOMPARE(panel.ComboBox_Sheet->lineEdit()->text(), Avery5160);
    panel.FieldsToSettings(txm);
    QCOMPARE(txm.SheetBrand, std::string("Avery"));
    QCOMPARE(txm.SheetPart, std::string("5160"));

    // An old layout naming a built-in sheet keeps it beside the database.
    txm = TTxm{};
    txm.Sheet = "A4 3×8 70×37 mm";
    panel.SettingsToFields(txm);
    QVERIFY(panel.ChosenSheet() != nullptr);
    QCOMPARE(panel.ChosenSheet()->Name, txm.Sheet);
    QCOMPARE(panel.Edit_Cols->text(), QStringLiteral("3"));
}

QTEST_MAIN(SheetFinderTest)
#include "SheetFinderTest.moc"
