// The window verifying a long list: started on a list file, as
// "tarrowby LIST" starts it, then the verify command, which composes the
// pages and reads every symbol back. Prints the seconds of the verification
// and what the status bar says of it (bench/verify_speed.sh runs it). With
// CANCEL_MS, the progress window's cancel button is pressed that long after
// the start, and how long the verification took to stop after it is
// printed too.
//
//   bench_window_verify APP_FOLDER LIST_FILE [CANCEL_MS]

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/window/Dialogs.h"
#include "app/window/W_Kelvane.h"
#include "app/window/W_ProgressBar.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: bench_window_verify APP_FOLDER LIST_FILE [CANCEL_MS]\n");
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
    double pressed = -1;
    if (argc == 4) {
        QTimer::singleShot(std::atoi(argv[3]), &window, [&] {
            for (auto* progress : window.findChildren<TWin_ProgressBar*>()) {
                if (!progress->isVisible() || !progress->CancelButton) continue;
                pressed = clock.nsecsElapsed() / 1e9;
                progress->CancelButton->click();
            }
        });
    }
    window.Action_Verify->trigger();
    const double verified = clock.nsecsElapsed() / 1e9;
    if (pressed >= 0)
        std::printf("cancel pressed at %.3f s, stopped %.3f s later\n", pressed,
                    verified - pressed);

    const auto* panel = window.findChild<QLabel*>(QStringLiteral("VerifyPanel"));
    const QByteArray said = panel ? panel->text().toUtf8() : QByteArray("(no verify panel)");
    std::printf("verify %.2f s  %s\n", verified, said.constData());
    return panel ? 0 : 1;
}
