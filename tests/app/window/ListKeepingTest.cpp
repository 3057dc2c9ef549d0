#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <string_view>

#include "WindowFixture.h"
#include "app/window/GeneratorPanel.h"
#include "app/window/LayoutPanel.h"
#include "app/window/ListCountPanel.h"
#include "app/window/PreviewBox.h"

// A list the user typed or generated is not replaced or dropped without a
// question; the list panel counts its codes and labels.

namespace {

const QString FileLines = QStringLiteral("F1\nF2\nF3");

QString FileCaption(const QString& file) {
    return QStringLiteral("Tarrowby V2.6  - 条形码来自文件[") + file + u']';
}

// Appends `quantity` codes G0001, G0002, ... through the generator.
void Generate(TWin_Kelvane& window, int quantity) {
    TGeneratorPanel& generator = *window.Generator;
    generator.LabeledEdit_Txm->setText(QStringLiteral("G0001"));
    // The counter's positions count from the code's end.
    generator.MaskEdit_Start->setText(QStringLiteral("1"));
    generator.MaskEdit_Stop->setText(QStringLiteral("4"));
    generator.MaskEdit_Sl->setText(QString::number(quantity));
    generator.SetRuleIndex(0);
    generator.Button3->click();
}

// The window on the imported list file a.txt, with `generated` codes
// generated below the file's lines.
void StartOnFileAndGenerate(TWindowFixture& fixture, int generated) {
    QVERIFY(fixture.Start());
    fixture.WriteFile("a.txt", FileLines.toUtf8());
    fixture.Dialogs.FileAnswers = {fixture.Path("a.txt")};
    fixture.Window->Action_In->trigger();
    QCOMPARE(fixture.Window->ListBox_Txm->toPlainText(), FileLines);
    Generate(*fixture.Window, generated);
    QCOMPARE(fixture.Dialogs.Errors.join(u'|'), QString());
}

}  // namespace

class ListKeepingTest : public QObject {
    Q_OBJECT

private slots:
    void RefreshOverGeneratedListAsks_data();
    void RefreshOverGeneratedListAsks();
    void UntouchedListFollowsItsFile();
    void ImportOverEditedListAsks_data();
    void ImportOverEditedListAsks();
    void CloseWithUnsavedListAsks_data();
    void CloseWithUnsavedListAsks();
    void CountsCodesAndLabels();
};

void ListKeepingTest::RefreshOverGeneratedListAsks_data() {
    QTest::addColumn<TReloadAnswer>("answer");
    QTest::newRow("keep this list") << TReloadAnswer::KeepList;
    QTest::newRow("read the file again") << TReloadAnswer::ReadFile;
    QTest::newRow("cancel") << TReloadAnswer::Cancel;
}

void ListKeepingTest::RefreshOverGeneratedListAsks() {
    QFETCH(TReloadAnswer, answer);
    TWindowFixture fixture;
    StartOnFileAndGenerate(fixture, 300);
    TWin_Kelvane& window = *fixture.Window;
    const QString generated = window.ListBox_Txm->toPlainText();
    QVERIFY(generated.endsWith(QStringLiteral("\nG0300")));

    fixture.Dialogs.ReloadAnswers = {answer};
    window.Action_Refresh->trigger();
    QCOMPARE(fixture.Dialogs.ReloadQuestions, QStringList{fixture.Path("a.txt")});
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
    switch (answer) {
        case TReloadAnswer::KeepList:
            // The 303 codes are composed (four pages; the file's three fill
            // one) and the file is followed no more: the caption no longer names it, a change to
            // the file reaches the list no more, and nothing asks again.
            QCOMPARE(window.ListBox_Txm->toPlainText(), generated);
            QCOMPARE(window.windowTitle(), QStringLiteral("Tarrowby V2.6 "));
            QCOMPARE(window.Txm().DataFile, std::string());
            QCOMPARE(window.PreviewBox_Txm->PageCount(), 4);
            fixture.WriteFile("a.txt", "CHANGED");
            window.Action_Refresh->trigger();
            QCOMPARE(window.ListBox_Txm->toPlainText(), generated);
            QCOMPARE(fixture.Dialogs.ReloadQuestions.size(), 1);
            break;
        case TReloadAnswer::ReadFile:
            QCOMPARE(window.ListBox_Txm->toPlainText(), FileLines);
            QCOMPARE(window.windowTitle(), FileCaption(fixture.Path("a.txt")));
            QCOMPARE(window.PreviewBox_Txm->PageCount(), 1);
            // The list is the file's again: the next refresh follows it
            // without a question.
            fixture.WriteFile("a.txt", "CHANGED");
            window.Action_Refresh->trigger();
            QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("CHANGED"));
            QCOMPARE(fixture.Dialogs.ReloadQuestions.size(), 1);
            break;
        case TReloadAnswer::Cancel:
            // Nothing changes, nothing is composed, and printing, which
            // refreshes first, stops at the same question.
            QCOMPARE(window.ListBox_Txm->toPlainText(), generated);
            QCOMPARE(window.windowTitle(), FileCaption(fixture.Path("a.txt")));
            QCOMPARE(window.Txm().DataFile, fixture.Path("a.txt").toStdString());
            QCOMPARE(window.PreviewBox_Txm->PageCount(), 0);
            fixture.Dialogs.ReloadAnswers = {TReloadAnswer::Cancel};
            window.PrintPages();
            QCOMPARE(fixture.Dialogs.ReloadQuestions.size(), 2);
            QVERIFY(fixture.Dialogs.PrintDialogPageCounts.isEmpty());
            QCOMPARE(window.PreviewBox_Txm->PageCount(), 0);
            break;
    }
}

void ListKeepingTest::UntouchedListFollowsItsFile() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    fixture.WriteFile("a.txt", FileLines.toUtf8());
    fixture.Dialogs.FileAnswers = {fixture.Path("a.txt")};
    window.Action_In->trigger();
    fixture.WriteFile("a.txt", "NEW1\nNEW2");
    window.Action_Refresh->trigger();
    QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("NEW1\nNEW2"));

    // An emptied list has nothing to lose: the file comes back unasked.
    window.Generator->Button4->click();
    window.Action_Refresh->trigger();
    QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("NEW1\nNEW2"));
    // Nor does a list read from its file ask when the window closes.
    QVERIFY(window.close());
    QVERIFY(fixture.Dialogs.ReloadQuestions.isEmpty());
    QVERIFY(fixture.Dialogs.UnsavedQuestions.isEmpty());
}

void ListKeepingTest::ImportOverEditedListAsks_data() {
    QTest::addColumn<TUnsavedListAnswer>("answer");
    QTest::addColumn<QString>("exportName");  // the save dialog's answer
    QTest::addColumn<bool>("imported");
    QTest::newRow("export, then import") << TUnsavedListAnswer::Export << "kept" << true;
    QTest::newRow("export cancelled") << TUnsavedListAnswer::Export << "" << false;
    QTest::newRow("discard") << TUnsavedListAnswer::Discard << "" << true;
    QTest::newRow("cancel") << TUnsavedListAnswer::Cancel << "" << false;
}

void ListKeepingTest::ImportOverEditedListAsks() {
    QFETCH(TUnsavedListAnswer, answer);
    QFETCH(QString, exportName);
    QFETCH(bool, imported);
    TWindowFixture fixture;
    StartOnFileAndGenerate(fixture, 5);
    TWin_Kelvane& window = *fixture.Window;
    const QString edited = window.ListBox_Txm->toPlainText();
    fixture.WriteFile("b.txt", "B1");

    fixture.Dialogs.UnsavedAnswers = {answer};
    fixture.Dialogs.FileAnswers = {fixture.Path("b.txt")};
    if (answer == TUnsavedListAnswer::Export)
        fixture.Dialogs.FileAnswers
            << (exportName.isEmpty() ? QString() : fixture.Path(exportName));
    window.Action_In->trigger();
    QCOMPARE(fixture.Dialogs.UnsavedQuestions, QList<TListLoss>{TListLoss::Import});
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
    if (!exportName.isEmpty())
        QCOMPARE(fixture.ReadFile(exportName + ".txt"), edited.toUtf8().replace("\n", "\r\n"));
    const QString file = fixture.Path(imported ? "b.txt" : "a.txt");
    QCOMPARE(window.ListBox_Txm->toPlainText(), imported ? QStringLiteral("B1") : edited);
    QCOMPARE(window.windowTitle(), FileCaption(file));
    QCOMPARE(window.Txm().DataFile, file.toStdString());
}

void ListKeepingTest::CloseWithUnsavedListAsks_data() {
    QTest::addColumn<TUnsavedListAnswer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("export") << TUnsavedListAnswer::Export << true;
    QTest::newRow("discard") << TUnsavedListAnswer::Discard << true;
    QTest::newRow("cancel") << TUnsavedListAnswer::Cancel << false;
}

void ListKeepingTest::CloseWithUnsavedListAsks() {
    QFETCH(TUnsavedListAnswer, answer);
    QFETCH(bool, closes);
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    Generate(window, 1000);
    fixture.Dialogs.UnsavedAnswers = {answer};
    fixture.Dialogs.FileAnswers = {fixture.Path("saved")};
    QCOMPARE(window.close(), closes);
    QCOMPARE(fixture.Dialogs.UnsavedQuestions, QList<TListLoss>{TListLoss::Close});
    QCOMPARE(window.isVisible(), !closes);
    // The state is stored only by a close that happens.
    QCOMPARE(QFile::exists(fixture.Path("APP.INI")), closes);
    if (answer == TUnsavedListAnswer::Export) {
        const QByteArray saved = fixture.ReadFile("saved.txt");
        QVERIFY(saved.startsWith("G0001\r\nG0002\r\n"));
        QVERIFY(saved.endsWith("\r\nG1000"));
    }
    if (!closes) {
        // Asked again at the next close, until the list is exported.
        fixture.Dialogs.FileAnswers = {fixture.Path("later")};
        window.Action_Out->trigger();
        QVERIFY(window.close());
        QCOMPARE(fixture.Dialogs.UnsavedQuestions.size(), 1);
    }
}

void ListKeepingTest::CountsCodesAndLabels() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TListCountPanel& count = *window.Label_ListCount;
    QCOMPARE(count.text(), QStringLiteral("条码：0  标签：0"));

    Generate(window, 250);
    QTRY_COMPARE(count.text(), QStringLiteral("条码：250  标签：250"));

    // Typed lines with quantities count once the switch is on.
    // Keys reach the list, and its Ctrl+Tab, in the active window only.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.ListBox_Txm->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return window.ListBox_Txm->hasFocus(); }));
    window.ListBox_Txm->moveCursor(QTextCursor::End);
    for (const char key : std::string_view("\nX\t5\n\nY\t0")) {
        if (key == '\n')
            QTest::keyClick(window.ListBox_Txm, Qt::Key_Return);
        else if (key == '\t')  // Tab moves on; Ctrl+Tab types a tab
            QTest::keyClick(window.ListBox_Txm, Qt::Key_Tab, Qt::ControlModifier);
        else
            QTest::keyClick(window.ListBox_Txm, key);
    }
    QTRY_COMPARE(count.text(), QStringLiteral("条码：252  标签：253"));
    window.Panel_Tool->CheckBox_Quantity->setChecked(true);
    QTRY_COMPARE(count.text(), QStringLiteral("条码：252  标签：257\n有误：1 行"));

    // The counts follow a list read from a file.
    fixture.WriteFile("a.txt", FileLines.toUtf8());
    fixture.Dialogs.FileAnswers = {fixture.Path("a.txt")};
    window.Action_In->trigger();
    QTRY_COMPARE(count.text(), QStringLiteral("条码：3  标签：3"));
}

QTEST_MAIN(ListKeepingTest)
#include "ListKeepingTest.moc"
