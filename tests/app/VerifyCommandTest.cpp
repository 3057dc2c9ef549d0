#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include "WindowFixture.h"
#include "app/FailureList.h"
#include "app/PreviewBox.h"

class VerifyCommandTest : public QObject {
    Q_OBJECT

private slots:
    void CrowdedBlocksFailAndTheListShowsTheirPages();
};

// The default layout's 100-dot blocks are too narrow for Code 39 symbols of
// two characters with their quiet zones: refresh says so, verify lists them.
void VerifyCommandTest::CrowdedBlocksFailAndTheListShowsTheirPages() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.ListBox_Txm->setPlainText(NumberedList(80));
    window.Action_Refresh->trigger();
    auto* panel = window.findChild<QLabel*>(QStringLiteral("VerifyPanel"));
    QVERIFY(panel);
    QVERIFY2(panel->text().contains(QStringLiteral("排版检查未通过")), qPrintable(panel->text()));
    QVERIFY(window.findChild<TFailureList*>() == nullptr);

    window.Action_Verify->trigger();
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
    auto* list = window.findChild<TFailureList*>();
    QVERIFY(list);
    QCOMPARE(panel->text(), QStringLiteral("0 / 80 个条码通过校验"));
    QCOMPARE(list->Table->rowCount(), 80);
    QCOMPARE(list->Table->item(79, 0)->text(), QStringLiteral("80"));
    QCOMPARE(list->Table->item(79, 2)->text(), QStringLiteral("2"));
    QVERIFY(list->Table->item(0, 3)->text().contains(QStringLiteral("与其他条码重叠")));

    QCOMPARE(window.PreviewBox_Txm->CurrentPage(), 1);
    list->Table->setCurrentCell(79, 0);
    QCOMPARE(window.PreviewBox_Txm->CurrentPage(), 2);
    list->Table->setCurrentCell(0, 0);
    QCOMPARE(window.PreviewBox_Txm->CurrentPage(), 1);

    // Printing asks once whether to print symbols that fail; no means no.
    fixture.Dialogs.PrintDespiteFailuresAnswer = false;
    window.PrintPages();
    QCOMPARE(fixture.Dialogs.FailureQuestions, QList<int>{80});
    QVERIFY(fixture.Dialogs.PrintDialogPageCounts.isEmpty());
}

QTEST_MAIN(VerifyCommandTest)
#include "VerifyCommandTest.moc"
