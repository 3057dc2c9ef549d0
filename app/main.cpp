#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <iostream>

#include "app/ApplicationTitle.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"

namespace {

// Without a display the program still prints and writes PDF files.
void ChooseOffscreenWithoutDisplay() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Qt's own texts (standard buttons, print dialog) in the system's language.
void LoadQtTranslations(QApplication& application, QTranslator& translator) {
    if (translator.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&translator);
}

QString ApplicationDir() {
    QString dir = QCoreApplication::applicationDirPath();
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

int ShowMainWindow(const TCommandLine&, const QString&) {
    std::cerr << "Tarrowby: this build has no main window; use /pc or /pdf.\n";
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    ChooseOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(ApplicationTitle);
    QTranslator qtTranslator;
    LoadQtTranslations(application, qtTranslator);

    const TCommandLine commandLine = ParseCommandLine(QApplication::arguments().mid(1));
    if (RunsWithoutWindow(commandLine))
        return RunHeadless(commandLine, ApplicationDir(), std::cerr);
    return ShowMainWindow(commandLine, ApplicationDir());
}
