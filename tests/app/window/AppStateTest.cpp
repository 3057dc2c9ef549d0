#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "WindowFixture.h"
#include "app/window/GeneratorPanel.h"
#include "app/window/LayoutPanel.h"

namespace {

QStringList NonEmptyLines(const QByteArray& text) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(text).split(QStringLiteral("\r\n")))
        if (!line.isEmpty()) lines << line;
    return lines;
}

QString KeyLine(const QByteArray& ini, const QString& key) {
    for (const QString& line : NonEmptyLines(ini))
        if (line.startsWith(key + u'=')) return line;
    return QString();
}

}  // namespace

class AppStateTest : public QObject {
    Q_OBJECT

private slots:
    void FirstStartShowsDefaultsAndCloseWritesEveryKey();
    void StoredInputsComeBackAndGoOutAgain_data();
    void StoredInputsComeBackAndGoOutAgain();
    void InvalidQuantityKeepsWindowOpenUntilCorrected();
    void UnwritableStateIsReportedAndWindowStillCloses();
    void CloseStoresLayoutOfLastRefreshAndKeepsForeignKeys();
    void ListArgumentBecomesTheListFile();
};

void AppStateTest::FirstStartShowsDefaultsAndCloseWritesEveryKey() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QCOMPARE(window.Panel_Tool->Edit_TxmW->text(), QStringLiteral("100"));
    QCOMPARE(window.Panel_Tool->Edit_TxmHeight->text(), QStringLiteral("50"));
    QCOMPARE(window.Generator->LabeledEdit_Txm->text(), QString());
    QCOMPARE(MaskedText(window.Generator->MaskEdit_Start).trimmed(), QStringLiteral("0"));
    QCOMPARE(MaskedText(window.Generator->MaskEdit_Stop).trimmed(), QStringLiteral("0"));
    QCOMPARE(MaskedText(window.Generator->MaskEdit_Sl).trimmed(), QStringLiteral("100"));
    QCOMPARE(window.Generator->RuleIndex(), 0);
    QVERIFY(window.Panel_Tool->isVisible());
    QVERIFY(window.Panel_Txms->isVisible());
    QVERIFY(window.Action_Grid->isChecked());
    QVERIFY(window.Action_SetupBar->isChecked());
    QVERIFY(window.Action_Txms->isChecked());
    QVERIFY(window.isMaximized());

    QVERIFY(window.close());
    QStringList expected = {
        "[Txm]",      "Height=50",  "Module=2",     "W=100",           "W1=50",    "W2=20",
        "H=100",      "H1=50",      "H2=20",        "Type=4",          "TextJJ=2", "Rows=0",
        "Cols=0",     "LeftChar=",  "RightChar=",   "ShowChar=",       "Num=1",    "DataFile=",
        "[TextFont]", "Name=Arial", "Size=8",       "Bold=0",          "[Input]",  "StartTxm=",
        "StartPos=0", "StopPos=0",  "ChangeType=1", "ChanShengSL=100", "[Setup]",  "ShowToolBar=1",
        "ShowGrid=1", "ShowTxm=1"};
    expected << "PerLineQuantity=0"
             << "StartPosition=1";
    QCOMPARE(NonEmptyLines(fixture.ReadFile("APP.INI")), expected);
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
}

void AppStateTest::StoredInputsComeBackAndGoOutAgain_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("rule");
    QTest::addColumn<QString>("startField");
    QTest::addColumn<QString>("quantityField");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("no rule selected")
        << QByteArray("ChangeType=0") << -1 << "0"
        << "100" << QStringList{"ChangeType=0", "StartPos=0", "ChanShengSL=100"};
    QTest::newRow("rule above the last")
        << QByteArray("ChangeType=7") << 2 << "0"
        << "100" << QStringList{"ChangeType=3", "StartPos=0", "ChanShengSL=100"};
    // Values the masks cannot hold show an empty field, and an empty field
    // keeps the stored value at close.
    QTest::newRow("too long for the masks")
        << QByteArray("StartPos=123\r\nChanShengSL=12345") << 0 << ""
        << "" << QStringList{"ChangeType=1", "StartPos=123", "ChanShengSL=12345"};
    QTest::newRow("negative") << QByteArray("StartPos=-1") << 0 << ""
                              << "100"
                              << QStringList{"ChangeType=1", "StartPos=-1", "ChanShengSL=100"};
}

void AppStateTest::StoredInputsComeBackAndGoOutAgain() {
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, written);
    TWindowFixture fixture;
    fixture.WriteFile("APP.INI", "[Input]\r\nStartTxm=\"  A1\"\r\n" + stored + "\r\n");
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QTEST(window.Generator->RuleIndex(), "rule");
    QTEST(MaskedText(window.Generator->MaskEdit_Start).trimmed(), "startField");
    QTEST(MaskedText(window.Generator->MaskEdit_Sl).trimmed(), "quantityField");
    QCOMPARE(window.Generator->LabeledEdit_Txm->text(), QStringLiteral("  A1"));

    QVERIFY(window.close());
    const QByteArray ini = fixture.ReadFile("APP.INI");
    for (const QString& line : written) QCOMPARE(KeyLine(ini, line.section(u'=', 0, 0)), line);
    QCOMPARE(KeyLine(ini, "StartTxm"), QStringLiteral("StartTxm=\"  A1\""));
}

void AppStateTest::InvalidQuantityKeepsWindowOpenUntilCorrected() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.Generator->MaskEdit_Sl->setText(QStringLiteral("1 3"));
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(fixture.Dialogs.Errors, QStringList{"'1 3' is not a valid integer value"});
    QVERIFY(!QFile::exists(fixture.Path("APP.INI")));

    window.Generator->MaskEdit_Sl->setText(QStringLiteral("13"));
    QVERIFY(window.close());
    QCOMPARE(KeyLine(fixture.ReadFile("APP.INI"), "ChanShengSL"), QStringLiteral("ChanShengSL=13"));
}

void AppStateTest::UnwritableStateIsReportedAndWindowStillCloses() {
    TScriptedDialogs dialogs;
    TWin_Kelvane window(dialogs);
    const QString folder = QStringLiteral("/nonexistent/tarrowby/");
    QVERIFY(window.FormCreate({}, folder));
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    QCOMPARE(dialogs.Errors, QStringList{"Unable to write to " + folder + "APP.INI"});
}

void AppStateTest::CloseStoresLayoutOfLastRefreshAndKeepsForeignKeys() {
    TWindowFixture fixture;
    fixture.WriteFile("APP.INI",
                      "; mine\r\n[Mine]\r\nKeep=yes\r\n[Setup]\r\nShowGrid=0\r\n"
                      "ShowTxm=0\r\n");
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QVERIFY(!window.Action_Grid->isChecked());
    QVERIFY(!window.Panel_Txms->isVisible());
    window.Panel_Tool->Edit_TxmW->setText(QStringLiteral("200"));
    window.Action_Refresh->trigger();
    window.Panel_Tool->Edit_TxmW->setText(QStringLiteral("300"));
    window.Action_SetupBar->trigger();

    QVERIFY(window.close());
    const QByteArray ini = fixture.ReadFile("APP.INI");
    QVERIFY(ini.startsWith("; mine\r\n[Mine]\r\nKeep=yes\r\n"));
    QCOMPARE(KeyLine(ini, "W"), QStringLiteral("W=200"));
    QCOMPARE(KeyLine(ini, "ShowToolBar"), QStringLiteral("ShowToolBar=0"));
    QCOMPARE(KeyLine(ini, "ShowGrid"), QStringLiteral("ShowGrid=0"));
    QCOMPARE(KeyLine(ini, "ShowTxm"), QStringLiteral("ShowTxm=0"));
}

void AppStateTest::ListArgumentBecomesTheListFile() {
    TWindowFixture fixture;
    fixture.WriteFile("list.txt", "L1\r\nL2\r\n");
    TCommandLine commandLine;
    commandLine.ListArgument = fixture.Path("list.txt");
    QVERIFY(fixture.Start(commandLine));
    TWin_Kelvane& window = *fixture.Window;
    QCOMPARE(window.ListBox_Txm->toPlainText(), QStringLiteral("L1\nL2\n"));
    QVERIFY(window.close());
    QCOMPARE(KeyLine(fixture.ReadFile("APP.INI"), "DataFile"),
             "DataFile=" + fixture.Path("list.txt"));

    // A missing file named on the command line leaves the remembered one.
    TWindowFixture second;
    second.WriteFile("APP.INI", "[Txm]\r\nDataFile=" + fixture.Path("list.txt").toUtf8() + "\r\n");
    commandLine.ListArgument = second.Path("missing.txt");
    QVERIFY(second.Start(commandLine));
    QCOMPARE(second.Window->ListBox_Txm->toPlainText(), QStringLiteral("L1\nL2\n"));

    // A name relative to the folder the program started in is remembered
    // whole, so that a start from another folder finds the same file.
    TWindowFixture third;
    const QString startedIn = QDir::currentPath();
    QVERIFY(QDir::setCurrent(fixture.Path(QString())));
    commandLine.ListArgument = QStringLiteral("list.txt");
    const bool started = third.Start(commandLine);
    QDir::setCurrent(startedIn);
    QVERIFY(started);
    QVERIFY(third.Window->close());
    QCOMPARE(KeyLine(third.ReadFile("APP.INI"), "DataFile"),
             "DataFile=" + QFileInfo(fixture.Path("list.txt")).absoluteFilePath());
}

QTEST_MAIN(AppStateTest)
#include "AppStateTest.moc"
