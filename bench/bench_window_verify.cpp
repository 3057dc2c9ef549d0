// The window verifying a long list: started on a list file, as
// "tarrowby LIST" starts it, then the verify command, which composes the
// pages and reads every symbol back. Prints the seconds of the verification
// and what the status bar says of it (bench/verify_speed.sh runs it).
//
//   bench_window_verify APP_FOLDER LIST_FILE

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <cstdio>

#include "app/Dialogs.h"
#include "app/W_Kelvane.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_window_verify APP_FOLDER LIST_FILE\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TSystemDialogs dialogs;
    TWin_Kelvane window(dialogs);
    TCommandLine commandLine;
    commandLine.ListArgument = QString::fromLocal8Bit(argv[2]);
    if (!window.FormCreate(commandLine, QString::fromLocal8Bit(argv[1]))) return 1;
    QApplication::processEvents();

    QElapsedTimer clock;
    clock.start();
    window.Action_Verify->trigger();
    const double verified = clock.nsecsElapsed() / 1e9;

    const auto* panel = window.findChild<QLabel*>(QStringLiteral("VerifyPanel"));
    const QByteArray said = panel ? panel->text().toUtf8() : QByteArray("(no verify panel)");
    std::printf("verify %.2f s  %s\n", verified, said.constData());
    return panel ? 0 : 1;
}
