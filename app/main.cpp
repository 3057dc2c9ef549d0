#include <malloc.h>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Dialogs.h"
#include "app/HeadlessRun.h"
#include "app/W_Kelvane.h"

namespace {

// Qt's PDF engine takes two 10 MB buffers for every page it writes. Kept in
// the heap, they are reused page after page; returned to the system, every
// page pays for mapping and clearing them afresh, which costs more than
// drawing the page.
void KeepLargeBuffersInTheHeap() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

// Without a display the program still prints and writes PDF files.
void ChooseOffscreenWithoutDisplay() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Qt's own texts (standard buttons, print dialog) in the system's language.
void LoadQtTranslations(QCoreApplication& application, QTranslator& translator) {
    if (translator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&translator);
}

QString ApplicationDir() {
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

// The interactive and "/p" runs: the window's own start either shows it or
// has reported why it could not.
int ShowMainWindow(const TCommandLine& commandLine, const QString& applicationDir) {
    TSystemDialogs dialogs;
    TWin_Kelvane window(dialogs);
    if (!window.FormCreate(commandLine, applicationDir)) return 1;
    return QApplication::exec();
}

// The arguments after the program's name, before any application object
// exists: whether widgets are needed at all depends on them.
QStringList Arguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The runs without a window need fonts and printers but no widgets.
int RunWithoutWidgets(int argc, char* argv[], const TCommandLine& commandLine) {
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tarrowby"));
    QTranslator qtTranslator;
    LoadQtTranslations(application, qtTranslator);
    return RunHeadless(commandLine, ApplicationDir(), std::cerr);
}

}  // namespace

int main(int argc, char* argv[]) {
    KeepLargeBuffersInTheHeap();
    ChooseOffscreenWithoutDisplay();
    const TCommandLine commandLine = ParseCommandLine(Arguments(argc, argv));
    if (RunsWithoutWindow(commandLine)) return RunWithoutWidgets(argc, argv, commandLine);

    QApplication application(argc, argv);
    // The title names the program in error boxes; it is not added to window
    // captions, which show their own text.
    QApplication::setApplicationName(QStringLiteral("Tarrowby"));
    Q_INIT_RESOURCE(icons);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarrowby.svg")));
    QTranslator qtTranslator;
    LoadQtTranslations(application, qtTranslator);
    return ShowMainWindow(commandLine, ApplicationDir());
}
