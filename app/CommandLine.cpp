#include "app/CommandLine.h"

namespace {

// Blanks and control characters go at both ends, as the command line's
// quoting may leave them around a switch.
QString TrimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ') ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ') --end;
    return text.mid(begin, end - begin);
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& given) {
    TCommandLine commandLine;
    QStringList arguments = given;
    const QString verifySwitch = QStringLiteral("/verify");
    const QString runSwitch = TrimBlanks(arguments.value(1).toLower());
    // After "/pdf" the output file comes first.
    const qsizetype firstFree = runSwitch == QLatin1String("/pdf") ? 3 : 2;
    if (arguments.size() > firstFree && TrimBlanks(arguments.last().toLower()) == verifySwitch &&
        (runSwitch == QLatin1String("/pc") || runSwitch == QLatin1String("/pdf"))) {
        commandLine.VerifyFirst = true;
        arguments.removeLast();
    }
    commandLine.ListArgument = arguments.value(0);
    if (runSwitch == QLatin1String("/pc")) commandLine.Mode = RunMode::PrintAndExit;
    if (runSwitch == QLatin1String("/p")) commandLine.Mode = RunMode::PrintThenShow;
    if (runSwitch == QLatin1String("/pdf")) {
        commandLine.Mode = RunMode::PrintAndExit;
        commandLine.WritePdf = true;
        commandLine.PdfFile = arguments.value(2);
        commandLine.LayoutFile = arguments.value(3);
    }
    if (runSwitch == verifySwitch) {
        commandLine.Mode = RunMode::PrintAndExit;
        commandLine.VerifyOnly = true;
        commandLine.LayoutFile = arguments.value(2);
    }
    return commandLine;
}

bool RunsWithoutWindow(const TCommandLine& commandLine) {
    return commandLine.Mode == RunMode::PrintAndExit;
}
