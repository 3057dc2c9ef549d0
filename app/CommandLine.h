#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// How the program runs, decided once from the command line.
enum class RunMode : std::uint8_t {
    Interactive = 0,
    PrintAndExit = 1,   // "/pc": print every page without a dialog, never show a window
    PrintThenShow = 2,  // "/p": print through the print dialog, then show the window
};

struct TCommandLine {
    QString ListArgument;  // the first argument: a list file when it names one
    RunMode Mode = RunMode::Interactive;
    // "/pdf OUT.pdf [LAYOUT.TXM]": compose as "/pc" would and write the pages
    // to a PDF file instead of a printer.
    bool WritePdf = false;
    QString PdfFile;
    QString LayoutFile;  // empty: the layout of APP.INI
    // "LIST /verify [LAYOUT.TXM]": compose as "/pdf" would and only report
    // whether every symbol reads back.
    bool VerifyOnly = false;
    // "/verify" after the other arguments of "/pc" or "/pdf": read every
    // symbol back first and refuse to print or write when any fails.
    bool VerifyFirst = false;
};

// Reads the arguments after the program name. The switch is compared after
// lowercasing and trimming; any other switch means Interactive.
TCommandLine ParseCommandLine(const QStringList& arguments);

// True for the runs that never show a window.
bool RunsWithoutWindow(const TCommandLine& commandLine);
