#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "WindowFixture.h"
#include "app/window/FailureList.h"
#include "app/window/LayoutPanel.h"
#include "app/window/PreviewBox.h"
#include "app/window/W_ProgressBar.h"
#include "output/page/PageReplay.h"

class VerifyCommandTest : public QObject {
    Q_OBJECT

private slots:
    void CrowdedBlocksFailAndTheListShowsTheirPages();
    void FailingBlocksAreFramedOnTheScreenOnly();
    void CancellingKeepsTheLastVerificationAndTheWindowResponds();
};

namespace {

// How many pixels of a picture are of one colour.
int CountColour(const QImage& image, QColor colour) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (rgb.pixelColor(x, y) == colour) ++count;
    return count;
}

const QColor Red(0xE0, 0x00, 0x00);
const QColor Orange(0xFF, 0x8C, 0x00);

}  // namespace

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

// A letter in an EAN-13 cannot be drawn: its block is framed red on the
// preview, the good one is not framed, and the page that goes to the printer
// has no frame. A module of 0.1 mm only warns: orange.
void VerifyCommandTest::FailingBlocksAreFramedOnTheScreenOnly() {
    TWindowFixture fixture;
    fixture.WriteFile("APP.INI",
                      "[Txm]\r\nType=14\r\nW=480\r\nH=400\r\nModule=2\r\n"
                      "Height=250\r\nCols=2\r\n[Setup]\r\nShowGrid=0\r\n");
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.showNormal();
    window.resize(1200, 900);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TPreviewBox& preview = *window.PreviewBox_Txm;

    window.ListBox_Txm->setPlainText(QStringLiteral("4006381333931\n400638133393X"));
    window.Action_Refresh->trigger();
    QImage shown = preview.grab().toImage();
    QVERIFY(CountColour(shown, Red) > 0);
    QCOMPARE(CountColour(shown, Orange), 0);
    // The red frame is around the right-hand block only.
    int left = shown.width();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixelColor(x, y) == Red) left = std::min(left, x);
    QVERIFY2(left > shown.width() / 2, qPrintable(QString::number(left)));

    QImage printed(1000, 1000, QImage::Format_RGB32);
    printed.fill(Qt::white);
    {
        QPainter painter(&printed);
        ReplayPage(window.Document.Page(0), painter);
    }
    QCOMPARE(CountColour(printed, Red), 0);

    window.Action_Verify->trigger();
    QVERIFY(CountColour(preview.grab().toImage(), Red) > 0);

    window.ListBox_Txm->setPlainText(QStringLiteral("4006381333931"));
    window.Panel_Tool->Edit_TxmModul->setText(QStringLiteral("1"));
    window.Action_Refresh->trigger();
    shown = preview.grab().toImage();
    QCOMPARE(CountColour(shown, Red), 0);
    QVERIFY(CountColour(shown, Orange) > 0);
}

// A verification of a long list runs beside the event loop: timers keep
// firing while it goes on, the progress window says that it verifies and offers to cancel,
// and cancelling stops it before the end and leaves the pages, the count
// and the status bar of the verification before.
void VerifyCommandTest::CancellingKeepsTheLastVerificationAndTheWindowResponds() {
    TWindowFixture fixture;
    fixture.WriteFile("APP.INI",
                      "[Txm]\r\nType=15\r\nW=300\r\nH=180\r\nW2=10\r\nH2=10\r\nModule=3\r\n"
                      "Cols=3\r\nRows=8\r\n[Setup]\r\nShowGrid=0\r\n");
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.ListBox_Txm->setPlainText(NumberedList(48));
    window.Action_Verify->trigger();
    auto* panel = window.findChild<QLabel*>(QStringLiteral("VerifyPanel"));
    QVERIFY(panel);
    const QString verified = panel->text();
    QCOMPARE(verified, QStringLiteral("48 / 48 个条码通过校验"));
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 2);

    window.ListBox_Txm->setPlainText(NumberedList(20000));
    QString caption;
    int stepsAtCancel = -1;
    int total = 0;
    QTimer watching;
    QObject::connect(&watching, &QTimer::timeout, [&] {
        // The window of the verification before may wait to be deleted.
        TWin_ProgressBar* progress = nullptr;
        for (auto* shown : window.findChildren<TWin_ProgressBar*>())
            if (shown->isVisible()) progress = shown;
        if (!progress || !progress->CancelButton || progress->ProgressBar1->value() < 100 ||
            stepsAtCancel >= 0)
            return;
        caption = progress->Label1->text();
        total = progress->ProgressBar1->maximum();
        stepsAtCancel = progress->ProgressBar1->value();
        QTest::mouseClick(progress->CancelButton, Qt::LeftButton);
    });
    watching.start(10);
    window.Action_Verify->trigger();
    watching.stop();

    QVERIFY2(fixture.Dialogs.Errors.isEmpty(), qPrintable(fixture.Dialogs.Errors.join(u'\n')));
    QCOMPARE(caption, QStringLiteral("正在校验条形码，请稍候……"));
    QCOMPARE(total, 20000);
    // A timer saw the bar move while the work went on, and cancelled it.
    QVERIFY2(stepsAtCancel > 0 && stepsAtCancel < total, "the verification was never cancelled");
    // The check before stays, out of date now that the list is another.
    QCOMPARE(panel->text(), verified + QStringLiteral("（已过时）"));
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 2);
    QVERIFY(window.findChild<TFailureList*>() == nullptr);
    for (auto* progress : window.findChildren<TWin_ProgressBar*>()) QVERIFY(!progress->isVisible());
}

QTEST_MAIN(VerifyCommandTest)
#include "VerifyCommandTest.moc"
