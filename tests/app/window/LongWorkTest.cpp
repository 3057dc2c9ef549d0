#include <QAction>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "WindowFixture.h"
#include "app/window/PreviewBox.h"
#include "app/window/W_ProgressBar.h"

// Long work beside the event loop: composing and verifying a long list keep
// the window's events flowing, say what they do and how far they are, and
// stop soon after the cancel, leaving the last state as it was.
class LongWorkTest : public QObject {
    Q_OBJECT

private slots:
    void CancelStopsSoonAndTheWindowKeepsResponding_data();
    void CancelStopsSoonAndTheWindowKeepsResponding();
    void PrintingSaysItsPageAndTheWindowKeepsResponding();
};

namespace {

// QR Codes three by eight to a page.
const QByteArray QrLayout =
    "[Txm]\r\nType=15\r\nW=300\r\nH=180\r\nW2=10\r\nH2=10\r\nModule=3\r\n"
    "Cols=3\r\nRows=8\r\n[Setup]\r\nShowGrid=0\r\n";
// A check of 50,000 QR Codes runs for seconds; composing them alone takes a
// few hundred milliseconds on a quiet machine, so composition gets a list
// long enough to be still at work when the cancel comes.
constexpr int CheckedList = 50000;
constexpr int ComposedList = 200000;
constexpr int PagesOf(int codes) {
    return (codes + 23) / 24;
}

// How long the work runs before the cancel, so that the window's events are
// watched over a stretch of real work.
constexpr qint64 WorkBeforeCancel = 400;
constexpr qint64 CancelWithin = 500;
constexpr qint64 LargestEventGap = 100;

TWin_ProgressBar* ShownProgress(TWin_Kelvane& window) {
    // The window of the work before may wait to be deleted.
    for (auto* shown : window.findChildren<TWin_ProgressBar*>())
        if (shown->isVisible()) return shown;
    return nullptr;
}

}  // namespace

void LongWorkTest::CancelStopsSoonAndTheWindowKeepsResponding_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::newRow("verify") << QStringLiteral("verify")
                            << QStringLiteral("正在校验条形码，请稍候……");
    QTest::newRow("refresh") << QStringLiteral("refresh")
                             << QStringLiteral("正在输出条形码，请稍候……");
    // Printing composes first; cancelled, it prints nothing.
    QTest::newRow("print") << QStringLiteral("print") << QStringLiteral("正在输出条形码，请稍候……");
}

void LongWorkTest::CancelStopsSoonAndTheWindowKeepsResponding() {
    QFETCH(QString, command);
    QFETCH(QString, caption);
    const bool verify = command == QLatin1String("verify");
    const int longList = verify ? CheckedList : ComposedList;
    TWindowFixture fixture;
    fixture.WriteFile("APP.INI", QrLayout);
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QAction* compose = verify ? window.Action_Verify : window.Action_Refresh;
    const QString pdf = fixture.Path(QStringLiteral("printed.pdf"));
    window.Printer.setOutputFormat(QPrinter::PdfFormat);
    window.Printer.setOutputFileName(pdf);
    const auto work = [&] {
        if (command == QLatin1String("print"))
            window.PrintPages();
        else
            compose->trigger();
    };
    window.ListBox_Txm->setPlainText(NumberedList(48));
    compose->trigger();
    window.Action_PageDown->trigger();
    TPreviewBox& preview = *window.PreviewBox_Txm;
    QCOMPARE(preview.PageCount(), 2);
    QCOMPARE(preview.CurrentPage(), 2);
    auto* check = window.findChild<QLabel*>(QStringLiteral("VerifyPanel"));
    QVERIFY(check);
    const QString checkLine = check->text();
    if (verify) QCOMPARE(checkLine, QStringLiteral("48 / 48 个条码通过校验"));

    window.ListBox_Txm->setPlainText(NumberedList(longList));
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 largestGap = 0;
    qint64 cancelledAt = -1;
    QString shownCaption;
    QString pageText;
    int stepsAtCancel = -1;
    int total = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        largestGap = std::max(largestGap, now - lastTick);
        lastTick = now;
        TWin_ProgressBar* progress = ShownProgress(window);
        if (cancelledAt >= 0 || !progress || !progress->CancelButton ||
            progress->ProgressBar1->value() < 1 || now < WorkBeforeCancel)
            return;
        shownCaption = progress->Label1->text();
        pageText = progress->ProgressBar1->text();
        total = progress->ProgressBar1->maximum();
        stepsAtCancel = progress->ProgressBar1->value();
        cancelledAt = clock.elapsed();
        QTest::mouseClick(progress->CancelButton, Qt::LeftButton);
    });
    ticks.start(5);
    clock.start();
    work();
    const qint64 endedAt = clock.elapsed();
    ticks.stop();
    largestGap = std::max(largestGap, endedAt - lastTick);

    QVERIFY2(fixture.Dialogs.Errors.isEmpty(), qPrintable(fixture.Dialogs.Errors.join(u'\n')));
    QVERIFY2(cancelledAt >= 0,
             qPrintable(QStringLiteral("the work ended after %1 ms, before it could be cancelled")
                            .arg(endedAt)));
    QCOMPARE(shownCaption, caption);
    QCOMPARE(total, longList);
    QVERIFY2(stepsAtCancel > 0 && stepsAtCancel < total,
             qPrintable(QString::number(stepsAtCancel)));
    QVERIFY2(pageText.startsWith(QStringLiteral("第 ")) &&
                 pageText.endsWith(QStringLiteral(" / %1 页").arg(PagesOf(longList))),
             qPrintable(pageText));
    QVERIFY2(endedAt - cancelledAt < CancelWithin,
             qPrintable(QStringLiteral("%1 ms from the cancel").arg(endedAt - cancelledAt)));
    QVERIFY2(largestGap <= LargestEventGap,
             qPrintable(QStringLiteral("%1 ms without events").arg(largestGap)));
    qInfo("cancel took %lld ms, largest gap between events %lld ms",
          static_cast<long long>(endedAt - cancelledAt), static_cast<long long>(largestGap));

    QCOMPARE(preview.PageCount(), 2);
    QCOMPARE(preview.CurrentPage(), 2);
    QCOMPARE(window.StatusPanel[1]->text(), QStringLiteral("共 2 页"));
    QCOMPARE(check->text().left(checkLine.size()), checkLine);
    QVERIFY(!ShownProgress(window));
    QVERIFY(fixture.Dialogs.PrintDialogPageCounts.isEmpty());
    QVERIFY(!QFileInfo::exists(pdf));
}

// The pages that go to the printer are composed again one by one: the
// progress window says so and which page it is at, and the window's events
// flow between the pages. Poppler counts the pages printed.
void LongWorkTest::PrintingSaysItsPageAndTheWindowKeepsResponding() {
    constexpr int Codes = 5000;
    constexpr int Pages = (Codes + 23) / 24;
    TWindowFixture fixture;
    fixture.WriteFile("APP.INI", QrLayout);
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    const QString pdf = fixture.Path(QStringLiteral("printed.pdf"));
    window.Printer.setOutputFormat(QPrinter::PdfFormat);
    window.Printer.setOutputFileName(pdf);
    window.ListBox_Txm->setPlainText(NumberedList(Codes));

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 largestGap = 0;
    QStringList pagesPrinting;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        largestGap = std::max(largestGap, now - lastTick);
        lastTick = now;
        const TWin_ProgressBar* progress = ShownProgress(window);
        if (progress && progress->Label1->text() == QStringLiteral("正在打印条形码，请稍候……"))
            pagesPrinting << progress->ProgressBar1->text();
    });
    ticks.start(5);
    clock.start();
    window.PrintPages();
    const qint64 endedAt = clock.elapsed();
    ticks.stop();
    largestGap = std::max(largestGap, endedAt - lastTick);

    QVERIFY2(fixture.Dialogs.Errors.isEmpty(), qPrintable(fixture.Dialogs.Errors.join(u'\n')));
    QCOMPARE(fixture.Dialogs.PrintDialogPageCounts, QList<int>{Pages});
    QVERIFY2(pagesPrinting.size() >= 2, qPrintable(pagesPrinting.join(u',')));
    QVERIFY2(pagesPrinting.first() != pagesPrinting.last(), qPrintable(pagesPrinting.join(u',')));
    for (const QString& text : pagesPrinting)
        QVERIFY2(QRegularExpression(QStringLiteral("^第 \\d+ / %1 页$").arg(Pages))
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
    QVERIFY2(largestGap <= LargestEventGap,
             qPrintable(QStringLiteral("%1 ms without events").arg(largestGap)));
    qInfo("printed %d pages in %lld ms, largest gap between events %lld ms", Pages,
          static_cast<long long>(endedAt), static_cast<long long>(largestGap));
    QVERIFY(!ShownProgress(window));

    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(pdfinfo.waitForFinished(30000));
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    QVERIFY(pages.hasMatch());
    QCOMPARE(pages.captured(1).toInt(), Pages);
}

QTEST_MAIN(LongWorkTest)
#include "LongWorkTest.moc"
