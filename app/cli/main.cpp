#include <malloc.h>

#include <QGuiApplication>
#include <iostream>
#include <optional>

#include "app/cli/CommandLine.h"
#include "app/cli/HeadlessRun.h"
#include "app/cli/StateFolder.h"
#include "app/cli/WidgetsLoader.h"
#include "translations/ProgramLanguage.h"

namespace {

// A PDF run allocates and frees large buffers page after page (each page's
// content stream, and zlib's working memory for compressing it). Above glibc's
// default threshold each is mapped and cleared afresh and handed back at
// once; kept in the heap, they are reused. Measured on "/pdf" of 3,000 and
// 20,000 codes, this still saves 7 to 18 % of the system time and 3 to 12 %
// of the processor time; the start of a short run does not change.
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

// "/pdf" and "/verify" need fonts and the printer's page, no widgets and no
// printing.
int RunWithoutWidgets(const TCommandLine& commandLine, char* argv[]) {
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Tarrowby"));
    const TProgramTranslators translators;
    return RunHeadless(commandLine, ProgramStateFolder(), std::cout, std::cerr);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Our arguments are ours alone: Qt sees only the program's name, so a
    // list file may be called "-platform" or "-style". A run that prints
    // nothing has nothing to answer first and goes straight to its work;
    // any other is read once more with the user's language in place.
    TCommandLine commandLine = ParseCommandLine(ReadOwnArguments(argc, argv));
    const bool straightToWork =
        commandLine.Answer == CommandLineAnswer::Run && PrintsNothing(commandLine);
    if (!straightToWork)
        if (const auto status = AnswerFirst(argc, argv, commandLine)) return *status;
    KeepLargeBuffersInTheHeap();
    ChooseOffscreenWithoutDisplay();
    if (PrintsNothing(commandLine)) return RunWithoutWidgets(commandLine, argv);
    return LoadAndRunWithWidgets(argc, argv);
}
