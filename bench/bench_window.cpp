// The window opening a long list: started on a list file, as
// "tarrowby LIST" starts it, the pages composed by the refresh command, then
// the last page shown in the preview. Prints the seconds of each step and
// the page count; the peak memory of the whole run is what /usr/bin/time -v
// says (bench/window_list.sh runs it so).
//
//   bench_window APP_FOLDER LIST_FILE

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <cstdio>

#include "app/window/Dialogs.h"
#include "app/window/PreviewBox.h"
#include "app/window/W_Kelvane.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_window APP_FOLDER LIST_FILE\n");
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TSystemDialogs dialogs;
    TWin_Kelvane window(dialogs);
    TCommandLine commandLine;
    commandLine.ListArgument = QString::fromLocal8Bit(argv[2]);

    QElapsedTimer clock;
    clock.start();
    if (!window.FormCreate(commandLine, QString::fromLocal8Bit(argv[1]))) return 1;
    QApplication::processEvents();
    const double opened = clock.nsecsElapsed() / 1e9;

    window.Action_Refresh->trigger();
    QApplication::processEvents();
    const double composed = clock.nsecsElapsed() / 1e9;

    TPreviewBox& preview = *window.PreviewBox_Txm;
    window.GoToPage(preview.PageCount() - preview.CurrentPage());
    QImage screen(preview.size(), QImage::Format_RGB32);
    preview.render(&screen);
    const double shown = clock.nsecsElapsed() / 1e9;

    std::printf("pages %d  open %.2f s  compose %.2f s  last page %.2f s  total %.2f s\n",
                preview.PageCount(), opened, composed - opened, shown - composed, shown);
    return preview.CurrentPage() == preview.PageCount() && preview.PagesDrawn() > 0 ? 0 : 1;
}
