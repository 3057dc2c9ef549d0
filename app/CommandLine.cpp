#include "app/CommandLine.h"

#include "text/PlainText.h"

TCommandLine ParseCommandLine(const QStringList& arguments) {
    TCommandLine commandLine;
    commandLine.ListArgument = arguments.value(0);
    // Blanks and control characters go at both ends, as the command line's
    // quoting may leave them around a switch.
    const std::string runSwitch = TrimBlanks(arguments.value(1).toStdString());
    if (SameTextIgnoringCase(runSwitch, "/pc")) commandLine.Mode = RunMode::PrintAndExit;
    if (SameTextIgnoringCase(runSwitch, "/p")) commandLine.Mode = RunMode::PrintThenShow;
    if (SameTextIgnoringCase(runSwitch, "/pdf")) {
        commandLine.Mode = RunMode::PrintAndExit;
        commandLine.WritePdf = true;
        commandLine.PdfFile = arguments.value(2);
        commandLine.LayoutFile = arguments.value(3);
    }
    return commandLine;
}

bool RunsWithoutWindow(const TCommandLine& commandLine) {
    return commandLine.Mode == RunMode::PrintAndExit;
}
