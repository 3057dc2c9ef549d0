#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "WindowFixture.h"
#include "app/window/HelpWindow.h"
#include "app/window/LayoutPanel.h"
#include "app/window/PreviewBox.h"
#include "files/AppState.h"
#include "files/ListFile.h"
#include "layout/Compose.h"
#include "output/pdf/PdfWriter.h"

namespace {

int CountFrames(const RecordedPage& page) {
    int frames = 0;
    for (const PageMark& mark : page.Marks)
        frames +=
            std::holds_alternative<RectangleMark>(mark) || std::holds_alternative<LineMark>(mark);
    return frames;
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void StatusTextsFollowTheRefresh();
    void PageCommandsFollowThePageShown_data();
    void PageCommandsFollowThePageShown();
    void GridSwitchRecomposesWithAndWithoutFrames();
    void HidingBothPanelsGivesThePreviewTheSpace();
    void ToolBarAndMenusShareTheCommands();
    void UnusableLayoutIsReportedAndKeepsThePages();
    void EnterConvertsUnitsOnlyInTintedFields();
    void HelpAndAboutGoThroughTheDesktop();
    void PrintThenShowAsksThePrintDialogFirst();
    void ClickZoomsAndDragScrollsThePreview();
    void APrintersCalibrationLeavesThePreviewAlone();
    void KeysTurnPagesOrScrollTheZoomedPage();
    void PreviewDrawsOnlyThePagesShownAndKeepsThem();
    void CursorIsBusyWhileComposing();
    void PrintOfAnEmptyListAsksNothing();
    void PagesComposedWhenAskedForAreThoseOfTheWholeList();
};

void CommandsTest::StatusTextsFollowTheRefresh() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QCOMPARE(window.StatusPanel[0]->text(), QStringLiteral("请先阅读帮助！^_^"));
    QCOMPARE(window.StatusPanel[1]->text(), QStringLiteral("共 0 页"));
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 0 页"));
    QCOMPARE(window.StatusPanel[3]->text(), QStringLiteral("当前无打印机，需要打印请安装打印机！"));
    QVERIFY(!window.Action_PageUp->isEnabled());
    QVERIFY(!window.Action_PageDown->isEnabled());
    QVERIFY(!window.Action_Print->isEnabled());
    QVERIFY(!window.Action_PrintSetup->isEnabled());

    // 7 x 11 blocks fit the page without a printer: 78 entries need 2 pages.
    window.ListBox_Txm->setPlainText(NumberedList(78));
    QCOMPARE(window.StatusPanel[1]->text(), QStringLiteral("共 0 页"));
    window.Action_Refresh->trigger();
    QCOMPARE(window.StatusPanel[1]->text(), QStringLiteral("共 2 页"));
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 1 页"));
    QVERIFY(fixture.Dialogs.Errors.isEmpty());

    // Shortcuts reach the commands, but without a printer Ctrl+P does nothing.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 2 页"));
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(fixture.Dialogs.PrintDialogPageCounts.isEmpty());
}

void CommandsTest::PageCommandsFollowThePageShown_data() {
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("pageDowns");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("upEnabled");
    QTest::addColumn<bool>("downEnabled");
    QTest::newRow("one page") << 5 << 0 << "当前第 1 页" << false << false;
    QTest::newRow("three pages") << 155 << 0 << "当前第 1 页" << false << true;
    QTest::newRow("three pages, down once") << 155 << 1 << "当前第 2 页" << true << true;
    QTest::newRow("three pages, down twice") << 155 << 2 << "当前第 3 页" << true << false;
    QTest::newRow("three pages, down past the end") << 155 << 3 << "当前第 3 页" << true << false;
}

void CommandsTest::PageCommandsFollowThePageShown() {
    QFETCH(int, entries);
    QFETCH(int, pageDowns);
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.ListBox_Txm->setPlainText(NumberedList(entries));
    window.Action_Refresh->trigger();
    for (int i = 0; i < pageDowns; ++i) window.GoToPage(+1);
    QTEST(window.StatusPanel[2]->text(), "current");
    QTEST(window.Action_PageUp->isEnabled(), "upEnabled");
    QTEST(window.Action_PageDown->isEnabled(), "downEnabled");

    // Showing the page already shown changes nothing and says nothing.
    QSignalSpy notices(window.PreviewBox_Txm, &TPreviewBox::PrinterPreviewChanged);
    window.GoToPage(0);
    QCOMPARE(notices.count(), 0);
}

void CommandsTest::GridSwitchRecomposesWithAndWithoutFrames() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QVERIFY(window.Action_Grid->isChecked());
    window.ListBox_Txm->setPlainText(NumberedList(3));
    window.Action_Refresh->trigger();
    const TDocument& pages = window.Document;
    QCOMPARE(CountFrames(pages.Page(0)), 3);

    auto* gridButton =
        qobject_cast<QToolButton*>(window.ToolBar1->widgetForAction(window.Action_Grid));
    QVERIFY(gridButton && gridButton->isChecked());
    gridButton->click();
    QVERIFY(!window.Action_Grid->isChecked());
    QVERIFY(!gridButton->isChecked());
    QCOMPARE(CountFrames(pages.Page(0)), 0);

    window.Action_Grid->trigger();
    QVERIFY(gridButton->isChecked());
    QCOMPARE(CountFrames(pages.Page(0)), 3);
}

void CommandsTest::HidingBothPanelsGivesThePreviewTheSpace() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize before = window.PreviewBox_Txm->size();

    window.Action_Txms->trigger();
    window.Action_SetupBar->trigger();
    QVERIFY(QTest::qWaitFor([&] { return window.PreviewBox_Txm->width() > before.width(); }));
    QVERIFY(window.PreviewBox_Txm->height() > before.height());
    QVERIFY(!window.Panel_Tool->isVisible());
    QVERIFY(!window.Panel_Txms->isVisible());
    QVERIFY(window.ToolBar1->isVisible());
    QVERIFY(window.statusBar()->isVisible());

    window.Action_Txms->trigger();
    QVERIFY(window.Panel_Txms->isVisible());
}

void CommandsTest::ToolBarAndMenusShareTheCommands() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QStringList buttons;
    for (QAction* action : window.ToolBar1->actions())
        buttons << (action->isSeparator() ? QStringLiteral("|") : action->iconText());
    QCOMPARE(buttons.join(u' '),
             QStringLiteral("导入 导出 | 清除 | 打印 | 刷新 校验 上一页 下一页 | 网格 "
                            "条形码 排版 | 如何使用 关于 | 退出"));
    QCOMPARE(window.Action_Print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    QCOMPARE(window.Action_Quit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    QVERIFY(!window.Action_In->icon().isNull());
    QVERIFY(window.Action_SaveSetup->icon().isNull());

    // The close command closes the window.
    window.Action_Quit->trigger();
    QVERIFY(!window.isVisible());
}

void CommandsTest::UnusableLayoutIsReportedAndKeepsThePages() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.ListBox_Txm->setPlainText(NumberedList(100));
    window.Action_Refresh->trigger();
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 2);

    window.Panel_Tool->Edit_TxmSl->setText(QStringLiteral("0"));
    window.Action_Refresh->trigger();
    QCOMPARE(fixture.Dialogs.Errors.size(), 1);
    QVERIFY(!fixture.Dialogs.Errors.first().isEmpty());
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 2);
    QCOMPARE(window.StatusPanel[1]->text(), QStringLiteral("共 2 页"));
}

void CommandsTest::EnterConvertsUnitsOnlyInTintedFields() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TLayoutPanel& panel = *window.Panel_Tool;
    for (QLineEdit* field :
         {panel.Edit_TxmW, panel.Edit_TxmH2, panel.Edit_TxmModul, panel.Edit_TxmHeight,
          panel.Edit_Cols, panel.Edit_TxmSl, panel.Edit_FontSize})
        QTest::keyClick(field, Qt::Key_Return);
    // The module is a length across the bars, their height one down the page.
    const QList<QPair<QString, int>> expected = {
        {QStringLiteral("Edit_TxmW"), window.PageMetrics().ResolutionX},
        {QStringLiteral("Edit_TxmH2"), window.PageMetrics().ResolutionY},
        {QStringLiteral("Edit_TxmModul"), window.PageMetrics().ResolutionX},
        {QStringLiteral("Edit_TxmHeight"), window.PageMetrics().ResolutionY}};
    QCOMPARE(fixture.Dialogs.Conversions, expected);
}

void CommandsTest::HelpAndAboutGoThroughTheDesktop() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;

    // No help page beside APP.INI: the copy built into the program shows,
    // in a window of the program's own.
    window.Action_Help->trigger();
    QVERIFY(window.HelpWindow && window.HelpWindow->isVisible());
    QTextBrowser* browser = window.HelpWindow->Browser;
    QCOMPARE(browser->documentTitle(), QString("如何使用 Tarrowby"));
    QVERIFY(browser->toPlainText().contains("号码产生器"));

    // A page of the user's own beside APP.INI wins; its links to other
    // pages stay in the window, links that leave the help go to the desktop.
    fixture.WriteFile("如何使用.htm",
                      "<title>Own</title><a href='more.htm'>more</a> <a href='#end'>end</a>");
    fixture.WriteFile("more.htm", "<title>More</title>");
    window.Action_Help->trigger();
    QCOMPARE(browser->documentTitle(), QString("Own"));
    emit browser->anchorClicked(QUrl("#end"));
    QCOMPARE(browser->documentTitle(), QString("Own"));
    emit browser->anchorClicked(QUrl("more.htm"));
    QCOMPARE(browser->documentTitle(), QString("More"));
    QVERIFY(fixture.Dialogs.OpenedDocuments.isEmpty());

    const QUrl site("https://tarrowby.example.org/manual");
    emit browser->anchorClicked(site);
    QCOMPARE(fixture.Dialogs.OpenedDocuments, QList<QUrl>{site});
    QVERIFY(window.statusBar()->currentMessage().isEmpty());

    // A desktop with nothing to open the address with: said in the status bar.
    fixture.Dialogs.DesktopOpens = false;
    emit browser->anchorClicked(QUrl("mailto:tarrowby@example.org"));
    QVERIFY(window.statusBar()->currentMessage().contains("mailto:tarrowby@example.org"));

    window.Action_About->trigger();
    QCOMPARE(fixture.Dialogs.AboutShown, 1);
}

void CommandsTest::PrintThenShowAsksThePrintDialogFirst() {
    TWindowFixture fixture;
    fixture.WriteFile("list.txt", NumberedList(80).toUtf8());
    fixture.Dialogs.PrintConfirmed = false;
    TCommandLine commandLine;
    commandLine.ListArgument = fixture.Path("list.txt");
    commandLine.Mode = RunMode::PrintThenShow;
    QVERIFY(fixture.Start(commandLine));
    QCOMPARE(fixture.Dialogs.PrintDialogPageCounts, QList<int>{2});
    QVERIFY(fixture.Window->isVisible());
    QCOMPARE(fixture.Window->StatusPanel[1]->text(), QStringLiteral("共 2 页"));
}

void CommandsTest::ClickZoomsAndDragScrollsThePreview() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ListBox_Txm->setPlainText(NumberedList(3));
    window.Action_Refresh->trigger();
    TPreviewBox& preview = *window.PreviewBox_Txm;
    const QImage fitted = preview.grab().toImage();

    QSignalSpy notices(&preview, &TPreviewBox::PrinterPreviewChanged);
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, QPoint(preview.width() / 2, 40));
    QVERIFY(preview.Zoomed());
    QCOMPARE(notices.count(), 1);
    const QImage zoomed = preview.grab().toImage();
    QVERIFY(zoomed != fitted);

    QTest::mousePress(preview.viewport(), Qt::LeftButton, {}, QPoint(100, 300));
    QTest::mouseMove(preview.viewport(), QPoint(100, 200));
    QTest::mouseRelease(preview.viewport(), Qt::LeftButton, {}, QPoint(100, 200));
    QVERIFY(preview.Zoomed());
    QVERIFY(preview.grab().toImage() != zoomed);

    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(!preview.Zoomed());
    QCOMPARE(preview.grab().toImage(), fitted);
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 1 页"));
}

// The calibration corrects one printer's paper feed; the screen shows the
// page as composed.
void CommandsTest::APrintersCalibrationLeavesThePreviewAlone() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ListBox_Txm->setPlainText(NumberedList(3));
    window.Action_Refresh->trigger();
    const QImage plain = window.PreviewBox_Txm->grab().toImage();

    WriteCalibration(fixture.Path(QStringLiteral("APP.INI")).toStdString(),
                     QPrinter().printerName().toStdString(), {3, 5, 110});
    window.Action_Refresh->trigger();
    QCOMPARE(window.PreviewBox_Txm->grab().toImage(), plain);
}

// Shown whole, the page keys turn pages as the page commands do; zoomed in,
// the page shows scroll bars and every key moves over it.
void CommandsTest::KeysTurnPagesOrScrollTheZoomedPage() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ListBox_Txm->setPlainText(NumberedList(155));
    window.Action_Refresh->trigger();
    TPreviewBox& preview = *window.PreviewBox_Txm;
    QScrollBar& across = *preview.horizontalScrollBar();
    QScrollBar& down = *preview.verticalScrollBar();
    QVERIFY(!across.isVisible() && !down.isVisible());

    const auto press = [&](Qt::Key key) { QTest::keyClick(&preview, key); };
    press(Qt::Key_PageDown);
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 2 页"));
    QVERIFY(window.Action_PageUp->isEnabled());
    press(Qt::Key_End);
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 3 页"));
    QVERIFY(!window.Action_PageDown->isEnabled());
    press(Qt::Key_Home);
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 1 页"));
    press(Qt::Key_PageUp);
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 1 页"));
    QVERIFY(!window.Action_PageUp->isEnabled());

    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(preview.Zoomed());
    QVERIFY(QTest::qWaitFor([&] { return across.isVisible() && down.isVisible(); }));
    QVERIFY(down.maximum() > down.pageStep());
    press(Qt::Key_Home);
    QCOMPARE(down.value(), 0);
    QCOMPARE(across.value(), 0);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    QVERIFY(down.value() > 0);
    QVERIFY(across.value() > 0);
    const int stepped = down.value();
    press(Qt::Key_PageDown);
    QVERIFY(down.value() > stepped);
    press(Qt::Key_End);
    QCOMPARE(down.value(), down.maximum());
    // Zoomed in, the page keys never turn the page.
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 1 页"));
    press(Qt::Key_Up);
    QCOMPARE(down.value(), down.maximum() - down.singleStep());
}

// A page is replayed only when it is shown, and once for each size it is
// shown at.
void CommandsTest::PreviewDrawsOnlyThePagesShownAndKeepsThem() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TPreviewBox& preview = *window.PreviewBox_Txm;
    window.ListBox_Txm->setPlainText(NumberedList(155));
    window.Action_Refresh->trigger();
    const int before = preview.PagesDrawn();
    preview.grab();
    QCOMPARE(preview.PagesDrawn(), before + 1);
    window.GoToPage(+1);
    preview.grab();
    window.GoToPage(-1);
    const QImage first = preview.grab().toImage();
    QCOMPARE(preview.PagesDrawn(), before + 2);

    // Zoomed in and out again: one drawing at the larger scale, and the page
    // shown whole as it was.
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    preview.grab();
    QTest::mouseClick(preview.viewport(), Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(preview.grab().toImage(), first);
    QCOMPARE(preview.PagesDrawn(), before + 3);

    // A new composition draws afresh (the progress window's first paint may
    // have shown the page being recorded, too).
    window.Action_Refresh->trigger();
    preview.grab();
    QVERIFY(preview.PagesDrawn() >= before + 4);
}

void CommandsTest::CursorIsBusyWhileComposing() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QList<Qt::CursorShape> seen;
    connect(&window.Document, &TDocument::Changed, this, [&] {
        seen << (QApplication::overrideCursor() ? QApplication::overrideCursor()->shape()
                                                : Qt::ArrowCursor);
    });
    window.ListBox_Txm->setPlainText(NumberedList(3));
    window.Action_Refresh->trigger();
    QVERIFY(!seen.isEmpty());
    for (Qt::CursorShape shape : seen) QCOMPARE(shape, Qt::BusyCursor);
    QVERIFY(!QApplication::overrideCursor());
}

// Nothing is recorded, so there is no page range to offer and nothing to print.
void CommandsTest::PrintOfAnEmptyListAsksNothing() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    fixture.Window->PrintPages();
    QVERIFY(fixture.Dialogs.PrintDialogPageCounts.isEmpty());
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
    QCOMPARE(fixture.Window->PreviewBox_Txm->PageCount(), 0);
}

// The window composes a page when it is shown, printed or written; the
// pages it hands out are those of the whole list composed in one go, with
// the grid, the start position and the per-line quantities of the window.
void CommandsTest::PagesComposedWhenAskedForAreThoseOfTheWholeList() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QStringList lines;
    for (int i = 1; i <= 90; ++i) lines << QStringLiteral("C%1\t%2").arg(i).arg(i % 3 + 1);
    window.ListBox_Txm->setPlainText(lines.join(u'\n'));
    window.Panel_Tool->CheckBox_Quantity->setChecked(true);
    window.Panel_Tool->SetStartPosition(4);
    window.Action_Refresh->trigger();
    QVERIFY(fixture.Dialogs.Errors.isEmpty());

    TDocument whole;
    whole.setPageMetrics(window.PageMetrics());
    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    const std::vector<std::string> list =
        ListLines(window.ListBox_Txm->toPlainText().toStdString());
    QVERIFY(
        ComposePages(ComposeJob{window.Txm(),
                                window.PageMetrics(),
                                list,
                                {.StartPosition = 4, .PerLineQuantity = true, .ShowGrid = true}},
                     barcode, {whole, progress}));
    QVERIFY(whole.PageCount() > 2);
    QCOMPARE(window.Document.PageCount(), whole.PageCount());
    QCOMPARE(window.StatusPanel[1]->text(), QStringLiteral("共 %1 页").arg(whole.PageCount()));
    window.GoToPage(whole.PageCount() - 1);
    QCOMPARE(window.PreviewBox_Txm->CurrentPage(), whole.PageCount());
    QVERIFY(!window.PreviewBox_Txm->grab().isNull());

    const auto written = [&](const TDocument& document, const QString& name) {
        WritePdf(document, fixture.Path(name));
        return fixture.ReadFile(name);
    };
    const QByteArray expected = written(whole, QStringLiteral("whole.pdf"));
    QVERIFY(expected.size() > 1000);
    QCOMPARE(written(window.Document, QStringLiteral("window.pdf")), expected);
}

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
