// Prints a list file as "/p" does: the window starts with the list, prints
// it through its print command (the print dialog answered "print"), and
// ends instead of staying on the screen. The layout is the APP.INI of the
// application folder; the printer CUPS's default.
//   print_list_through_window APPLICATION_FOLDER LIST
#include <QApplication>
#include <iostream>

#include "ScriptedDialogs.h"
#include "app/cli/CommandLine.h"
#include "app/window/W_Kelvane.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: print_list_through_window APPLICATION_FOLDER LIST\n";
        return 2;
    }
    TScriptedDialogs dialogs;
    TWin_Kelvane window(dialogs);
    TCommandLine commandLine;
    commandLine.ListArgument = QString::fromLocal8Bit(argv[2]);
    commandLine.Mode = RunMode::PrintThenShow;
    if (!window.FormCreate(commandLine, QString::fromLocal8Bit(argv[1])) ||
        !dialogs.Errors.isEmpty() || dialogs.PrintDialogPageCounts.size() != 1) {
        std::cerr << "not printed: " << dialogs.Errors.join(u'\n').toStdString() << '\n';
        return 1;
    }
    std::cout << dialogs.PrintDialogPageCounts.front() << '\n';
    return 0;
}
