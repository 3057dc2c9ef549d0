#include "app/window/WidgetsRun.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <iostream>

#include "app/cli/CommandLine.h"
#include "app/cli/ErrorText.h"
#include "app/cli/HeadlessRun.h"
#include "app/cli/StateFolder.h"
#include "app/window/Dialogs.h"
#include "app/window/QtDefaultPrinter.h"
#include "app/window/W_Kelvane.h"
#include "output/queue/QueuePage.h"
#include "translations/ProgramLanguage.h"

namespace {

// The interactive and "/p" runs: the window's own start either shows it or
// has reported why it could not.
int ShowMainWindow(const TCommandLine& commandLine, const QString& applicationDir) {
    TSystemDialogs dialogs;
    TWin_Kelvane window(dialogs);
    if (!window.FormCreate(commandLine, applicationDir)) return 1;
    return QApplication::exec();
}

// "/pc" prints on Qt's printer but needs no widgets.
int PrintWithoutWindow(const TCommandLine& commandLine, char* argv[]) {
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tarrowby"));
    const TProgramTranslators translators;
    QtDefaultPrinter printer;
    return RunHeadless(commandLine, ProgramStateFolder(), std::cout, std::cerr, printer);
}

// "/pc" and "/p" print first: without a printer they say so before Qt's
// printing is started (and warns of it), and "/p" shows no window.
bool NoPrinterToPrintOn(const TCommandLine& commandLine, char* argv[]) {
    if (PrintsNothing(commandLine) || commandLine.Mode == RunMode::Interactive ||
        !DefaultQueueName().empty())
        return false;
    int coreArgc = 1;
    const QCoreApplication core(coreArgc, argv);
    const TProgramTranslators translators;
    std::cerr << ErrorBoxText(NoPrinterToPrintText()).toStdString() << '\n';
    return true;
}

}  // namespace

int RunWithWidgets(int argc, char* argv[]) {
    const TCommandLine commandLine = ParseCommandLine(ReadOwnArguments(argc, argv));
    if (NoPrinterToPrintOn(commandLine, argv)) return ExitError;
    if (RunsWithoutWindow(commandLine)) return PrintWithoutWindow(commandLine, argv);
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    // The title names the program in error boxes; it is not added to window
    // captions, which show their own text.
    QApplication::setApplicationName(QStringLiteral("Tarrowby"));
    Q_INIT_RESOURCE(icons);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tarrowby.svg")));
    const TProgramTranslators translators;

    const QString stateFolder = ProgramStateFolder();
    MakeStateFolder(stateFolder);
    return ShowMainWindow(commandLine, stateFolder);
}
