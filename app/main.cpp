#include <malloc.h>

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <iostream>
#include <optional>

#include "app/CommandLine.h"
#include "app/Dialogs.h"
#include "app/HeadlessRun.h"
#include "app/StateFolder.h"
#include "app/W_Kelvane.h"
#include "translations/ProgramLanguage.h"

namespace {

// Qt's PDF engine takes two 10 MB buffers for every page it writes. Kept in
// the heap, they are reused page after page; returned to the system, every
// page pays for mapping and clearing them afresh, which costs more than
// drawing the page.
void KeepLargeBuffersInTheHeap() {
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

bool HasDisplay() {
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Without a display the program still prints and writes PDF files.
void ChooseOffscreenWithoutDisplay() {
    if (!HasDisplay()) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Help, version, a usage error or a missing display are answered before the
// program runs, in the user's language: a core application is enough for
// that, no window system.
std::optional<int> AnswerFirst(int argc, char* argv[], TCommandLine& commandLine) {
    int coreArgc = 1;
    QCoreApplication core(coreArgc, argv);
    const TProgramTranslators translators;
    commandLine = ParseCommandLine(ReadOwnArguments(argc, argv));
    return AnswerBeforeRunning(commandLine, HasDisplay(), std::cout, std::cerr);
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

// The runs without a window need fonts and printers but no widgets.
int RunWithoutWidgets(const TCommandLine& commandLine, char* argv[]) {
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tarrowby"));
    const TProgramTranslators translators;
    return RunHeadless(commandLine, StateFolder(ApplicationDir()), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Our arguments are ours alone: Qt sees only the program's name, so a
    // list file may be called "-platform" or "-style".
    TCommandLine commandLine;
    if (const auto status = AnswerFirst(argc, argv, commandLine)) return *status;
    KeepLargeBuffersInTheHeap();
    ChooseOffscreenWithoutDisplay();
    if (RunsWithoutWindow(commandLine)) return RunWithoutWidgets(commandLine, argv);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // The title names the program in error boxes; it is not added to window
    // captions, which show their own text.
    QApplication::setApplicationName(QStringLiteral("Tarrowby"));
    Q_INIT_RESOURCE(icons);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarrowby.svg")));
    const TProgramTranslators translators;

    const QString stateFolder = StateFolder(ApplicationDir());
    MakeStateFolder(stateFolder);
    return ShowMainWindow(commandLine, stateFolder);
}
