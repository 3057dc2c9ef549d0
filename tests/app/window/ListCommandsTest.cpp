/*
 * Drives the commands that fill, save and empty the code list: import, export, clear, the
 * generator's empty button and its run of consecutive codes. Each test starts its own window,
 * queues the answers its file dialogs will get, triggers the command and then checks list,
 * caption, files and recorded dialogs. The list file's name outlives some of these commands and
 * not others, and a following refresh shows which, because it reads a remembered file again. No
 * translators are set up, so the expected texts are the Chinese ones.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "WindowFixture.h"
#include "app/window/GeneratorPanel.h"
#include "app/window/PreviewBox.h"

namespace {

const QString ListFilter = QStringLiteral("文本文件(*.TXT);;所有文件(*.*)");

// The two blanks before the dash belong to the caption; the comparison is exact.
QString LoadedCaption(const QString& file) {
    return QStringLiteral("Tarrowby V2.6  - 条形码来自文件[") + file + u']';
}

}  // namespace

class ListCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void ImportLoadsTheFileAndNamesItInTheCaption();
    void ImportOfMissingNameKeepsListUntilFileExists();
    void ExportAppendsTxtAndWritesCrLf_data();
    void ExportAppendsTxtAndWritesCrLf();
    void ClearLeavesOneBlankPage();
    void EmptyButtonKeepsListFile();
    void GenerateChecksFocusAndMessage_data();
    void GenerateChecksFocusAndMessage();
    void GenerateAppendsRunAndContinues();
};

void ListCommandsTest::ImportLoadsTheFileAndNamesItInTheCaption() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    // The caption a window starts with. Import and clear replace it with the V2.6 form, so finding
    // it unchanged later shows that a command left the caption alone.
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarrowby V1.0"));
    // Mixes three kinds of line end. CR LF counts as one break, but LF followed by CR as two,
    // which gives the empty line before X4, and the lone CR at the end leaves a last break. Blanks
    // around X2 are kept.
    fixture.WriteFile("a.txt", "X1\r\n  X2 \n\rX4\r");
    fixture.Dialogs.FileAnswers = {fixture.Path("a.txt")};
    window.Action_In->trigger();
    QCOMPARE(fixture.Dialogs.FileFilters, QStringList{ListFilter});
    // The dialog is offered no file name, as no list file has been chosen yet.
    QCOMPARE(fixture.Dialogs.FilePresets, QStringList{QString()});
    QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("X1\n  X2 \n\nX4\n"));
    QCOMPARE(window.windowTitle(), LoadedCaption(fixture.Path("a.txt")));

    // Typed lines last only until the next refresh while the file is set,
    // once the user has said to read the file again.
    window.ListBox_Txm->appendPlainText(QStringLiteral("typed"));
    window.Action_Refresh->trigger();
    // No reload answer is queued in this test, so the question gets the fixture's default, which
    // must be to read the file: the typed line is gone afterwards.
    QCOMPARE(fixture.Dialogs.ReloadQuestions, QStringList{fixture.Path("a.txt")});
    QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("X1\n  X2 \n\nX4\n"));
    QCOMPARE(window.windowTitle(), LoadedCaption(fixture.Path("a.txt")));
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 1);
}

void ListCommandsTest::ImportOfMissingNameKeepsListUntilFileExists() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    fixture.WriteFile("a.txt", "A1\r\n");
    // The answers are used in order, one per dialog. When b.txt is chosen it does not exist yet.
    fixture.Dialogs.FileAnswers = {fixture.Path("a.txt"), fixture.Path("b.txt"),
                                   fixture.Path("c.txt")};
    window.Action_In->trigger();
    window.Action_In->trigger();
    QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("A1\n"));
    QCOMPARE(window.windowTitle(), LoadedCaption(fixture.Path("a.txt")));
    // The second dialog was offered the file that was current when it opened.
    QCOMPARE(fixture.Dialogs.FilePresets.last(), fixture.Path("a.txt"));

    // The missing name is remembered although list and caption still show a.txt. A refresh without
    // the file changes nothing, and the first one after it appears loads B1 and renames the
    // caption.
    window.Action_Refresh->trigger();
    QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("A1\n"));
    fixture.WriteFile("b.txt", "B1");
    window.Action_Refresh->trigger();
    QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("B1"));
    QCOMPARE(window.windowTitle(), LoadedCaption(fixture.Path("b.txt")));

    // A cancelled dialog changes nothing.
    fixture.Dialogs.FileAnswers = {QString()};
    window.Action_In->trigger();
    QCOMPARE(window.windowTitle(), LoadedCaption(fixture.Path("b.txt")));
}

void ListCommandsTest::ExportAppendsTxtAndWritesCrLf_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "list"
                                  << "list.txt";
    // The extension is recognised whatever its case, so nothing is added. Any other extension is
    // kept and gets .txt after it, as the next row shows.
    QTest::newRow("upper case TXT") << "list.TXT"
                                    << "list.TXT";
    QTest::newRow("other extension") << "list.csv"
                                     << "list.csv.txt";
}

void ListCommandsTest::ExportAppendsTxtAndWritesCrLf() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    // A character outside ASCII, an empty line and blanks at both ends of a line show that the
    // text is written as it stands in UTF-8. Only the line ends change, and none is added after
    // the last line.
    window.ListBox_Txm->setPlainText(QStringLiteral("码1\n\n C2 "));
    fixture.Dialogs.FileAnswers = {fixture.Path(chosen)};
    window.Action_Out->trigger();
    QCOMPARE(fixture.ReadFile(written), QByteArray("码1\r\n\r\n C2 "));
    // Exporting does not make the written file the list's file, so the caption stays as it was.
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarrowby V1.0"));
}

void ListCommandsTest::ClearLeavesOneBlankPage() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    fixture.WriteFile("a.txt", NumberedList(160).toUtf8());
    fixture.Dialogs.FileAnswers = {fixture.Path("a.txt")};
    window.Action_In->trigger();
    // The pages are composed by the refresh. The list still equals its file, so no question comes
    // between, and 160 codes fill three pages.
    window.Action_Refresh->trigger();
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 3);
    // Leaves the first page, so that the checks below prove clear also resets the current page and
    // both page commands.
    window.GoToPage(+1);

    window.Action_Clear->trigger();
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarrowby V2.6 "));
    QCOMPARE(window.ListBox_Txm->toPlainText(), QString());
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 1);
    // What remains is a real page without marks, not a document without pages.
    QVERIFY(window.Document.Page(0).Marks.empty());
    QCOMPARE(window.StatusPanel[1]->text(), QStringLiteral("共 1 页"));
    QCOMPARE(window.StatusPanel[2]->text(), QStringLiteral("当前第 1 页"));
    QVERIFY(!window.Action_PageUp->isEnabled());
    QVERIFY(!window.Action_PageDown->isEnabled());

    // The list file is forgotten: a refresh composes nothing.
    window.Action_Refresh->trigger();
    QCOMPARE(window.PreviewBox_Txm->PageCount(), 1);
    QCOMPARE(window.ListBox_Txm->toPlainText(), QString());
}

void ListCommandsTest::EmptyButtonKeepsListFile() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    fixture.WriteFile("a.txt", "A1\nA2");
    fixture.Dialogs.FileAnswers = {fixture.Path("a.txt")};
    window.Action_In->trigger();
    // The generator's start code is filled in to show that its button empties the list but not its
    // own field.
    window.Generator->LabeledEdit_Txm->setText(QStringLiteral("KEEP"));
    window.Generator->Button4->click();
    QCOMPARE(window.ListBox_Txm->toPlainText(), QString());
    QCOMPARE(window.Generator->LabeledEdit_Txm->text(), QStringLiteral("KEEP"));
    // Unlike clear, the button does not forget a.txt, so the refresh brings its lines back.
    window.Action_Refresh->trigger();
    QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("A1\nA2"));
}

void ListCommandsTest::GenerateChecksFocusAndMessage_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("startPos");
    QTest::addColumn<QString>("stopPos");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("startAfter");
    // The start code is trimmed even when the check fails: three blanks become an empty field, and
    // " AB12 " in the next row becomes "AB12".
    QTest::newRow("blank start code") << "   "
                                      << "1"
                                      << "1"
                                      << "1"
                                      << "LabeledEdit_Txm"
                                      << "请输入起始条形码"
                                      << "";
    QTest::newRow("no start position") << " AB12 "
                                       << ""
                                       << "2"
                                       << "3"
                                       << "MaskEdit_Start"
                                       << "请输入正确的起始位置数"
                                       << "AB12";
    // AB12 has four characters, so position 5 lies outside the code.
    QTest::newRow("stop past the code") << "AB12"
                                        << "1"
                                        << "5"
                                        << "3"
                                        << "MaskEdit_Stop"
                                        << "请输入正确的结束位置数"
                                        << "AB12";
    QTest::newRow("no quantity") << "AB12"
                                 << "1"
                                 << "2"
                                 << ""
                                 << "MaskEdit_Sl"
                                 << "请输入正确的数量"
                                 << "AB12";
    // A quantity that is filled in but is no number is reported without moving the focus, which
    // stays on the list where the test put it.
    QTest::newRow("gap inside the quantity") << "AB12"
                                             << "1"
                                             << "2"
                                             << "1 3"
                                             << "ListBox_Txm"
                                             << "'1 3' is not a valid integer value"
                                             << "AB12";
    // Positions 0 to 0 select no characters, so the counter is an empty text and the message
    // quotes ''.
    QTest::newRow("no counter at positions 0") << "AB12"
                                               << "0"
                                               << "0"
                                               << "5"
                                               << "ListBox_Txm"
                                               << "'' is not a valid integer value"
                                               << "AB12";
}

void ListCommandsTest::GenerateChecksFocusAndMessage() {
    QFETCH(QString, start);
    QFETCH(QString, startPos);
    QFETCH(QString, stopPos);
    QFETCH(QString, quantity);
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TGeneratorPanel& generator = *window.Generator;
    generator.LabeledEdit_Txm->setText(start);
    generator.MaskEdit_Start->setText(startPos);
    generator.MaskEdit_Stop->setText(stopPos);
    generator.MaskEdit_Sl->setText(quantity);
    window.ListBox_Txm->setPlainText(QStringLiteral("OLD"));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Gives the focus a known place before the click. Calling click() does not move it to the
    // button, so any change comes from the failed check.
    window.ListBox_Txm->setFocus();

    generator.Button3->click();
    QCOMPARE(fixture.Dialogs.Errors.size(), 1);
    QTEST(fixture.Dialogs.Errors.first(), "message");
    QVERIFY(window.focusWidget());
    QTEST(window.focusWidget()->objectName(), "focus");
    QTEST(generator.LabeledEdit_Txm->text(), "startAfter");
    // A refused run must leave the list as it was, without a part of the codes added.
    QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("OLD"));
}

void ListCommandsTest::GenerateAppendsRunAndContinues() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TGeneratorPanel& generator = *window.Generator;
    // Positions count from the code's end. In ABC0099X, X is position 1, so 2 to 4 select "099",
    // and "ABC0" and "X" stay fixed. The counter keeps its width of three, going from 099 to 100.
    // The leading blank is trimmed away.
    generator.LabeledEdit_Txm->setText(QStringLiteral(" ABC0099X"));
    generator.MaskEdit_Start->setText(QStringLiteral("2"));
    generator.MaskEdit_Stop->setText(QStringLiteral("4"));
    generator.MaskEdit_Sl->setText(QStringLiteral("3"));
    generator.SetRuleIndex(0);
    window.ListBox_Txm->setPlainText(QStringLiteral("FIRST"));

    generator.Button3->click();
    // The first run leaves ABC0102X in the start field, so a second click continues without a gap
    // or a repeated code and ends by offering ABC0105X.
    generator.Button3->click();
    QCOMPARE(window.ListBox_Txm->toPlainText(),
             QStringLiteral("FIRST\nABC0099X\nABC0100X\nABC0101X\nABC0102X\nABC0103X\nABC0104X"));
    QCOMPARE(generator.LabeledEdit_Txm->text(), QStringLiteral("ABC0105X"));
    QVERIFY(fixture.Dialogs.Errors.isEmpty());

    // The rule "递减" with a list ending in a line break.
    window.ListBox_Txm->setPlainText(QStringLiteral("FIRST\n"));
    generator.LabeledEdit_Txm->setText(QStringLiteral("N005"));
    generator.MaskEdit_Start->setText(QStringLiteral("1"));
    generator.MaskEdit_Stop->setText(QStringLiteral("3"));
    // Seven steps down from 005 go one past zero. The counter does not stop there: -1 is filled to
    // three characters as "0-1", which gives N0-1, and N0-2 is offered next.
    generator.MaskEdit_Sl->setText(QStringLiteral("7"));
    generator.SetRuleIndex(1);
    generator.Button3->click();
    QCOMPARE(window.ListBox_Txm->toPlainText(),
             QStringLiteral("FIRST\nN005\nN004\nN003\nN002\nN001\nN000\nN0-1"));
    QCOMPARE(generator.LabeledEdit_Txm->text(), QStringLiteral("N0-2"));
}

QTEST_MAIN(ListCommandsTest)
#include "ListCommandsTest.moc"
