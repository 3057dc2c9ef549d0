/*
 * Opens the help through a real window in several locales and holds it against the program it
 * describes: the tool bar and menu commands, the symbology list, the exit statuses of --help and
 * the keys written to a layout file. The expected words are gathered from the program rather than
 * listed here, so a command or symbology the page lacks makes a test fail. Translators are created
 * before the window fixture, since window, usage text and page must share one language. The last
 * two tests do without the main window and read the built-in pages from their resources.
 */
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>

#include "WindowFixture.h"
#include "app/cli/CommandLine.h"
#include "app/window/HelpWindow.h"
#include "files/LayoutFile.h"
#include "layout/Txm.h"
#include "translations/ProgramLanguage.h"

namespace {

// A command's words as the reader sees them: no mnemonic, no trailing dots.
QString CommandWords(QString text) {
    // The bracketed mnemonic goes first and as a whole: "打开(&O)..." becomes "打开...", then "打开".
    // Were the bare & removed first, "(O)" would be left behind and the page would not contain it.
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    text.remove(u'&');
    text.remove(QRegularExpression(QStringLiteral("(\\.\\.\\.|…)$")));
    return text.trimmed();
}

// Used on both sides of a comparison, so that words still match where the usage text and the page
// break their lines differently.
QString WithoutBlanks(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("\\s+")));
}

// The exit statuses at the end of --help: "  N  words", continued on lines
// indented further.
QList<QPair<QString, QString>> ExitStatuses(const QString& usage) {
    // The statuses must stay the last paragraph of the usage text. Trimming first matters, because
    // line breaks at the very end could otherwise leave an empty last section.
    const QString lastBlock = usage.trimmed().section(QStringLiteral("\n\n"), -1);
    QList<QPair<QString, QString>> statuses;
    // Exactly two blanks before a single digit and two after it mark a new status. A line with
    // five or more leading blanks can only continue one: "  2  cannot read" followed by "     the
    // file" gives 2 with "cannot read the file". A line that fits neither pattern is passed over,
    // as is a continuation before the first status.
    static const QRegularExpression start(QStringLiteral("^  (\\d)  (\\S.*)$"));
    static const QRegularExpression more(QStringLiteral("^ {5,}(\\S.*)$"));
    for (const QString& line : lastBlock.split(u'\n')) {
        if (const auto match = start.match(line); match.hasMatch())
            statuses.append({match.captured(1), match.captured(2)});
        else if (const auto continued = more.match(line);
                 continued.hasMatch() && !statuses.isEmpty())
            statuses.last().second += u' ' + continued.captured(1);
    }
    return statuses;
}

// The layout keys a file gets beyond a default layout's.
QStringList KeysBeyondDefault(const TTxm& txm) {
    // Writes the given layout and a default one with the same function and keeps the keys found
    // only in the first. A field left at its default therefore adds nothing, unless the writer
    // stores it only in some layouts.
    const QTemporaryDir folder;
    const QString used = folder.filePath(QStringLiteral("used.Txm"));
    const QString plain = folder.filePath(QStringLiteral("plain.Txm"));
    WriteLayout(used.toStdString(), txm);
    WriteLayout(plain.toStdString(), TTxm());
    QStringList keys = QSettings(used, QSettings::IniFormat).allKeys();
    // Keys are compared with their group still in front, so the same name in another group is not
    // struck out. Only afterwards is "Group/Key" cut down to "Key", the form the pages use.
    for (const QString& key : QSettings(plain, QSettings::IniFormat).allKeys()) keys.removeAll(key);
    for (QString& key : keys) key = key.section(u'/', -1);
    return keys;
}

// Returns the page's source with its tags, not the displayed text; an empty result means the
// resource could not be opened.
QString PageText(const QString& resource) {
    const THelpWindow window;  // brings in the pages built into the program
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Goes through the menu action as a user would and returns the displayed text without markup.
// Empty text stands for a help window that was not created or is not visible, so callers check it
// before relying on the browser.
QString OpenHelp(TWindowFixture& fixture) {
    fixture.Window->Action_Help->trigger();
    if (!fixture.Window->HelpWindow || !fixture.Window->HelpWindow->isVisible()) return {};
    return fixture.Window->HelpWindow->Browser->toPlainText();
}

}  // namespace

// The help in the language the window speaks, and the help up to date with
// the program it describes.
class HelpTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the _data function first and then the test of the same name once per row. The
    // column names there must match the names and types given to QFETCH.
    void HelpSpeaksTheWindowsLanguage_data();
    void HelpSpeaksTheWindowsLanguage();
    void PageNamesEveryCommandSymbologyAndExitStatus_data();
    void PageNamesEveryCommandSymbologyAndExitStatus();
    void PagesNameEveryTableListKey_data();
    void PagesNameEveryTableListKey();
    void PagesAreWellFormedAndSelfContained_data();
    void PagesAreWellFormedAndSelfContained();
};

void HelpTest::HelpSpeaksTheWindowsLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QString>("ownPage");
    QTest::addColumn<QString>("otherLanguagesPage");
    const QString chinese = QStringLiteral("如何使用 Tarrowby");
    const QString english = QStringLiteral("How to use Tarrowby");
    // Both Chinese locales expect the same page. German and the C locale below have no page of
    // their own and expect the English one.
    for (const QLocale& locale :
         {QLocale(QLocale::Chinese, QLocale::China), QLocale(QLocale::Chinese, QLocale::Taiwan)})
        QTest::newRow(qPrintable(locale.name()))
            << locale << chinese << QStringLiteral("如何使用") << QStringLiteral("如何使用.htm")
            << QStringLiteral("how-to-use.htm");
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale::c()})
        QTest::newRow(qPrintable(locale.name()))
            << locale << english << QStringLiteral("How to use") << QStringLiteral("how-to-use.htm")
            << QStringLiteral("如何使用.htm");
}

void HelpTest::HelpSpeaksTheWindowsLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QString, title);
    QFETCH(QString, windowTitle);
    QFETCH(QString, ownPage);
    QFETCH(QString, otherLanguagesPage);
    // Declared before the fixture, so it exists when the window is built and is destroyed after
    // it.
    const TProgramTranslators translators(locale);

    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    QVERIFY(!OpenHelp(fixture).isEmpty());
    QTextBrowser* browser = fixture.Window->HelpWindow->Browser;
    QCOMPARE(browser->documentTitle(), title);
    QCOMPARE(fixture.Window->HelpWindow->windowTitle(), windowTitle);

    // A page beside APP.INI takes the place of the built-in one of its own
    // language only.
    fixture.WriteFile(otherLanguagesPage, "<title>Other language</title>");
    // The other language's file is tried first, while the built-in title can still show that it
    // was ignored. Each call triggers the action again, which has to load the page anew for the
    // file just written to count. The returned text is not checked, as these files hold nothing
    // but a title.
    OpenHelp(fixture);
    QCOMPARE(browser->documentTitle(), title);
    fixture.WriteFile(ownPage, "<title>Own</title>");
    OpenHelp(fixture);
    QCOMPARE(browser->documentTitle(), QStringLiteral("Own"));
}

void HelpTest::PageNamesEveryCommandSymbologyAndExitStatus_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China);
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
}

void HelpTest::PageNamesEveryCommandSymbologyAndExitStatus() {
    QFETCH(QLocale, locale);
    const TProgramTranslators translators(locale);
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    const QString page = OpenHelp(fixture);
    QVERIFY(!page.isEmpty());

    // Every button of the tool bar by the words it shows, and every menu
    // command by its own.
    const auto* toolBar = fixture.Window->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
    QVERIFY(toolBar);
    QStringList commands;
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator()) continue;
        // Takes the text from the button itself, since it can be shorter than the action's menu
        // text.
        const auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        QVERIFY(button);
        commands << CommandWords(button->text());
    }
    // Shows that the loop really collected commands; an empty list would pass the search below
    // without testing anything.
    QVERIFY(commands.contains(CommandWords(fixture.Window->Action_Verify->iconText())));
    // Commands already on the tool bar are left out, because the page is only held to the words
    // their buttons show.
    for (const QAction* menu : fixture.Window->menuBar()->actions())
        for (const QAction* action : menu->menu()->actions())
            if (!action->isSeparator() && !toolBar->actions().contains(action))
                commands << CommandWords(action->text());
    for (const QString& command : commands) QVERIFY2(page.contains(command), qPrintable(command));

    for (const char* symbology : SymbologyList)
        QVERIFY2(page.contains(QString::fromUtf8(symbology)), symbology);

    // Each exit status with the words --help gives it, however the lines
    // break.
    const QList<QPair<QString, QString>> statuses = ExitStatuses(UsageText());
    // Guards the parsing: if the usage text changed its indentation, no status would be found and
    // the loop below would pass on nothing.
    QVERIFY(statuses.size() >= 6);
    const QString pageWords = WithoutBlanks(page);
    // Without blanks, status 2 with "cannot read" is looked for as "2cannotread", so the number
    // has to stand directly before its words on the page.
    for (const auto& [status, words] : statuses)
        QVERIFY2(pageWords.contains(status + WithoutBlanks(words)),
                 qPrintable(status + u' ' + words));
}

void HelpTest::PagesNameEveryTableListKey_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("Chinese") << QStringLiteral(":/help/如何使用.htm");
    QTest::newRow("English") << QStringLiteral(":/help/how-to-use.htm");
}

// Every key a table list's layout can carry, as the layout file spells it:
// a key renamed in the code and not on the pages fails here.
void HelpTest::PagesNameEveryTableListKey() {
    QFETCH(QString, page);
    // Sets the table list's fields to values meant to differ from the defaults, as only then do
    // their keys survive the comparison. A new key needs its field set here too.
    TTxm txm;
    txm.Table = "CSV";
    txm.TableHeader = false;
    txm.CodeColumn = "{Aisle}-{Bin}";
    txm.QuantityColumn = "Qty";
    for (TCaptionLine& caption : txm.Captions) caption.Template = "{Name}";
    TCaptionLine& first = txm.Captions.front();
    first.Above = true;
    first.FontSize = 12;
    first.Bold = true;
    first.Align = TCaptionAlign::Right;
    const QStringList keys = KeysBeyondDefault(txm);
    // Makes sure the comparison produced keys at all, and that the options of the front caption
    // are written under number 1, not 0.
    QVERIFY(keys.contains(QStringLiteral("QuantityColumn")));
    QVERIFY(keys.contains(QStringLiteral("Caption1Align")));

    const QString text = PageText(page);
    QVERIFY(!text.isEmpty());
    // The tags are part of the search, so a key that merely occurs inside a longer one does not
    // count as named.
    for (const QString& key : keys)
        QVERIFY2(text.contains(QStringLiteral("<code>%1</code>").arg(key)), qPrintable(key));
}

void HelpTest::PagesAreWellFormedAndSelfContained_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("Chinese") << QStringLiteral(":/help/如何使用.htm");
    QTest::newRow("English") << QStringLiteral(":/help/how-to-use.htm");
}

void HelpTest::PagesAreWellFormedAndSelfContained() {
    QFETCH(QString, page);
    const THelpWindow window;  // brings in the pages built into the program
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));

    // Every element closed where it opens; no script, nothing fetched from
    // elsewhere; every link a place on the page itself.
    QXmlStreamReader reader(&file);
    QSet<QString> anchors;
    QStringList links;
    // The reader also stops at the first malformed place, for instance a tag left open, so leaving
    // the loop does not mean the page was read to its end. The error check after the loop tells
    // the two apart.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        QVERIFY2(reader.name() != QLatin1String("script"), qPrintable(page));
        QVERIFY2(!reader.attributes().hasAttribute(QStringLiteral("src")),
                 qPrintable(reader.name().toString()));
        for (const char* name : {"id", "name"})
            if (reader.attributes().hasAttribute(QLatin1String(name)))
                anchors.insert(reader.attributes().value(QLatin1String(name)).toString());
        if (reader.attributes().hasAttribute(QStringLiteral("href")))
            links << reader.attributes().value(QStringLiteral("href")).toString();
    }
    QVERIFY2(!reader.hasError(), qPrintable(QStringLiteral("%1 line %2: %3")
                                                .arg(page)
                                                .arg(reader.lineNumber())
                                                .arg(reader.errorString())));
    // Checked only after the whole page is read, since a link may point to a place further down.
    // For "#export" the anchor looked up is "export".
    for (const QString& link : links) {
        QVERIFY2(link.startsWith(u'#'), qPrintable(link));
        QVERIFY2(anchors.contains(link.mid(1)), qPrintable(link));
    }
}

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
