#include "app/CommandLine.h"

#include "text/PlainText.h"

namespace {

// Blanks and control characters go at both ends, as the command line's
// quoting may leave them around a switch.
bool IsSwitch(const QString& argument, const char* name) {
    return SameTextIgnoringCase(TrimBlanks(argument.toStdString()), name);
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& given) {
    TCommandLine commandLine;
    QStringList arguments = given;
    const QString runSwitch = arguments.value(1);
    const bool pdf = IsSwitch(runSwitch, "/pdf");
    // "/verify" after the other arguments of "/pc" or "/pdf"; after "/pdf"
    // the output file comes first.
    const qsizetype firstFree = pdf ? 3 : 2;
    if ((pdf || IsSwitch(runSwitch, "/pc")) && arguments.size() > firstFree &&
        IsSwitch(arguments.last(), "/verify")) {
        commandLine.VerifyFirst = true;
        arguments.removeLast();
    }
    commandLine.ListArgument = arguments.value(0);
    if (IsSwitch(runSwitch, "/pc")) commandLine.Mode = RunMode::PrintAndExit;
    if (IsSwitch(runSwitch, "/p")) commandLine.Mode = RunMode::PrintThenShow;
    if (pdf) {
        commandLine.Mode = RunMode::PrintAndExit;
        commandLine.WritePdf = true;
        commandLine.PdfFile = arguments.value(2);
        commandLine.LayoutFile = arguments.value(3);
    }
    if (IsSwitch(runSwitch, "/verify")) {
        commandLine.Mode = RunMode::PrintAndExit;
        commandLine.VerifyOnly = true;
        commandLine.LayoutFile = arguments.value(2);
    }
    return commandLine;
}

bool RunsWithoutWindow(const TCommandLine& commandLine) {
    return commandLine.Mode == RunMode::PrintAndExit;
}
