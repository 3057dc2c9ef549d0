/*
 * Starts the window under five locales and compares its menus, a tool bar button, the status bar
 * and an error message with the expected language. Each row carries the full expected texts, so a
 * changed wording in the program or its translation has to be changed here as well. The
 * translators are created before the window, and the error is provoked last, through a refresh
 * with an impossible layout value.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "WindowFixture.h"
#include "app/window/LayoutPanel.h"
#include "translations/ProgramLanguage.h"

// The window in the language of the locale: Chinese as written under a
// Chinese locale, the English translation under any other.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void WindowSpeaksTheLocalesLanguage_data();
    void WindowSpeaksTheLocalesLanguage();
};

void LanguageTest::WindowSpeaksTheLocalesLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("printButton");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("layoutError");
    const QStringList chineseMenus = {QStringLiteral("文件(&F)"), QStringLiteral("查看(&V)"),
                                      QStringLiteral("编辑(&E)"), QStringLiteral("帮助(&H)")};
    QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << false << chineseMenus
                           << QStringLiteral("打印") << QStringLiteral("请先阅读帮助！^_^")
                           << QStringLiteral("版面的个数（Num）为 0，超出了可以排版的范围 1 到 10000");
    // Taiwan expects the same texts as China, character for character; there is no separate set
    // for it.
    QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << false << chineseMenus
                           << QStringLiteral("打印") << QStringLiteral("请先阅读帮助！^_^")
                           << QStringLiteral("版面的个数（Num）为 0，超出了可以排版的范围 1 到 10000");
    const QStringList englishMenus = {QStringLiteral("&File"), QStringLiteral("&View"),
                                      QStringLiteral("&Edit"), QStringLiteral("&Help")};
    // German and the C locale stand for locales without a translation of their own and expect
    // English.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany), QLocale::c()})
        QTest::newRow(qPrintable(locale.name()))
            << locale << true << englishMenus << QStringLiteral("Print")
            << QStringLiteral("Please read the help first! ^_^")
            << QStringLiteral("The layout's copies per block (Num) is 0, outside what can be composed: 1 to 10000");
}

void LanguageTest::WindowSpeaksTheLocalesLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(bool, english);
    QFETCH(QStringList, menus);
    QFETCH(QString, printButton);
    QFETCH(QString, status);
    QFETCH(QString, layoutError);
    const TProgramTranslators translators(locale);
    // Checks the choice of language by itself, so a failure here is told apart from a text missing
    // in the translation.
    QCOMPARE(translators.InEnglish(), english);

    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QStringList shownMenus;
    // Compared with mnemonics and in order, so a moved menu fails as well as an untranslated one.
    for (const QAction* menu : window.menuBar()->actions()) shownMenus << menu->text();
    QCOMPARE(shownMenus, menus);
    const auto* toolBar = window.findChild<QToolBar*>();
    QVERIFY(toolBar);
    const auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(window.Action_Print));
    QVERIFY(button);
    QCOMPARE(button->text(), printButton);
    QCOMPARE(window.StatusPanel[0]->text(), status);

    // An error the layout reports as a value reaches the user in the same
    // language.
    window.ListBox_Txm->setPlainText(NumberedList(3));
    // Zero lies just below the allowed 1 to 10000, while the three codes give the refresh
    // something to compose. Comparing the whole list of errors also proves that the message is
    // shown once only.
    window.Panel_Tool->Edit_TxmSl->setText(QStringLiteral("0"));
    window.Action_Refresh->trigger();
    QCOMPARE(fixture.Dialogs.Errors, QStringList{layoutError});
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
