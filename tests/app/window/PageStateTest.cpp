#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTest>

#include "WindowFixture.h"
#include "app/window/LayoutPanel.h"
#include "app/window/PreviewBox.h"

// What the window shows follows the document: every composition starts the
// preview on page 1 with the page commands to match, and what was composed
// with other settings says that it is out of date.
class PageStateTest : public QObject {
    Q_OBJECT

private slots:
    void EveryCompositionShowsPageOne_data();
    void EveryCompositionShowsPageOne();
    void ChangesMarkThePreviewAndTheCheckOutOfDate_data();
    void ChangesMarkThePreviewAndTheCheckOutOfDate();
};

namespace {

// The no-printer page holds 7 x 11 blocks of the default layout: 3 pages.
constexpr int ThreePagesOfCodes = 160;

QLabel* Panel(TWin_Kelvane& window, const char* name) {
    return window.findChild<QLabel*>(QString::fromLatin1(name));
}

bool ShownStale(TWin_Kelvane& window) {
    const QLabel* stale = Panel(window, "StalePanel");
    return stale && !stale->isHidden();
}

}  // namespace

void PageStateTest::EveryCompositionShowsPageOne_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("refresh") << QStringLiteral("refresh");
    QTest::newRow("verify") << QStringLiteral("verify");
    QTest::newRow("print") << QStringLiteral("print");
}

void PageStateTest::EveryCompositionShowsPageOne() {
    QFETCH(QString, command);
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TPreviewBox& preview = *window.PreviewBox_Txm;
    window.ListBox_Txm->setPlainText(NumberedList(ThreePagesOfCodes));
    window.Action_Refresh->trigger();
    QCOMPARE(preview.PageCount(), 3);
    window.Action_PageDown->trigger();
    window.Action_PageDown->trigger();
    QCOMPARE(preview.CurrentPage(), 3);
    QVERIFY(window.Action_PageUp->isEnabled());
    QVERIFY(!window.Action_PageDown->isEnabled());

    const QString pdf = fixture.Path(QStringLiteral("printed.pdf"));
    if (command == QLatin1String("refresh")) {
        window.Action_Refresh->trigger();
    } else if (command == QLatin1String("verify")) {
        window.Action_Verify->trigger();
    } else {
        window.Printer.setOutputFormat(QPrinter::PdfFormat);
        window.Printer.setOutputFileName(pdf);
        window.PrintPages();
        QCOMPARE(fixture.Dialogs.PrintDialogPageCounts, QList<int>{3});
        QVERIFY(QFileInfo(pdf).size() > 0);
    }
    QVERIFY2(fixture.Dialogs.Errors.isEmpty(), qPrintable(fixture.Dialogs.Errors.join(u'\n')));
    QCOMPARE(preview.PageCount(), 3);
    QCOMPARE(preview.CurrentPage(), 1);
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 1 页"));
    QVERIFY(!window.Action_PageUp->isEnabled());
    QVERIFY(window.Action_PageDown->isEnabled());
    window.Action_PageDown->trigger();
    QCOMPARE(preview.CurrentPage(), 2);
    QVERIFY(window.Action_PageUp->isEnabled());
}

void PageStateTest::ChangesMarkThePreviewAndTheCheckOutOfDate_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("layout loaded") << QStringLiteral("load");
    QTest::newRow("list edited") << QStringLiteral("list");
    QTest::newRow("field typed") << QStringLiteral("field");
    QTest::newRow("grid switched") << QStringLiteral("grid");
}

void PageStateTest::ChangesMarkThePreviewAndTheCheckOutOfDate() {
    QFETCH(QString, change);
    TWindowFixture fixture;
    fixture.WriteFile("wide.Txm", "[Txm]\r\nW=300\r\nH=120\r\nModule=1\r\n");
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.ListBox_Txm->setPlainText(NumberedList(ThreePagesOfCodes));
    window.Action_Verify->trigger();
    QVERIFY(!ShownStale(window));
    QLabel* check = Panel(window, "VerifyPanel");
    QVERIFY(check);
    const QString verified = check->text();
    QVERIFY2(verified.endsWith(QStringLiteral("/ 160 个条码通过校验")), qPrintable(verified));
    const int pages = window.PreviewBox_Txm->PageCount();
    const QString before = window.ListBox_Txm->toPlainText();
    const QString modul = window.Panel_Tool->Edit_TxmModul->text();

    if (change == QLatin1String("load")) {
        fixture.Dialogs.FileAnswers << fixture.Path(QStringLiteral("wide.Txm"));
        window.Action_LoadSetup->trigger();
        QCOMPARE(window.Panel_Tool->Edit_TxmW->text(), QStringLiteral("300"));
    } else if (change == QLatin1String("list")) {
        window.ListBox_Txm->appendPlainText(QStringLiteral("C161"));
    } else if (change == QLatin1String("field")) {
        window.Panel_Tool->Edit_TxmModul->setText(QStringLiteral("3"));
    } else {
        // The grid recomposes at once: nothing is left out of date.
        window.Action_Grid->trigger();
        QVERIFY(!ShownStale(window));
        return;
    }
    // The old pages and the old check stay, saying that they are old.
    QVERIFY(ShownStale(window));
    QCOMPARE(Panel(window, "StalePanel")->text(), QStringLiteral("预览已过时，请刷新"));
    QCOMPARE(check->text(), verified + QStringLiteral("（已过时）"));
    QCOMPARE(window.PreviewBox_Txm->PageCount(), pages);

    if (change == QLatin1String("list")) {
        // Undone, the list is the one composed again.
        window.ListBox_Txm->setPlainText(before);
        QVERIFY(!ShownStale(window));
        QCOMPARE(check->text(), verified);
        return;
    }
    if (change == QLatin1String("field")) {
        window.Panel_Tool->Edit_TxmModul->setText(modul);
        QVERIFY(!ShownStale(window));
        window.Panel_Tool->Edit_TxmModul->setText(QStringLiteral("3"));
        QVERIFY(ShownStale(window));
    }
    window.Action_Refresh->trigger();
    QVERIFY2(fixture.Dialogs.Errors.isEmpty(), qPrintable(fixture.Dialogs.Errors.join(u'\n')));
    QVERIFY(!ShownStale(window));
    QVERIFY(!check->text().contains(QStringLiteral("已过时")));
}

QTEST_MAIN(PageStateTest)
#include "PageStateTest.moc"
