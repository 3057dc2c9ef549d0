#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "text/Export.h"

// How the program runs, decided once from the command line.
enum class RunMode : std::uint8_t {
    Interactive = 0,
    PrintAndExit = 1,   // "/pc": print every page without a dialog, never show a window
    PrintThenShow = 2,  // "/p": print through the print dialog, then show the window
};

// What the program answers before it runs at all.
enum class CommandLineAnswer : std::uint8_t {
    Run,         // run in Mode
    Help,        // "--help" or "-h": the usage on standard output
    Version,     // "--version": the name and version on standard output
    UsageError,  // Problem and the usage on standard error
};

// The process's exit statuses, as the usage names them.
enum ExitStatus : int {
    ExitDone = 0,
    ExitError = 1,
    ExitUsage = 2,
    ExitVerificationFailed = 3,
    ExitNothingToPrint = 4,
    ExitSymbolsNotDrawn = 5,  // printed or written, but some symbols have no bars
};

struct TCommandLine {
    CommandLineAnswer Answer = CommandLineAnswer::Run;
    QString Problem;       // for UsageError: what is wrong, in one line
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
    // "/start N" anywhere after the list file: the first page of a run
    // without a window begins at block N, a whole number from 1 up.
    std::int32_t StartPosition = 1;
    // "/calibrated" anywhere after the list file: "/pdf" moves its pages by
    // the default printer's calibration, as printing on it would.
    bool Calibrated = false;
    // "/paper NAME" for "/pdf" and "/verify": the paper the page is laid out
    // on, by its name in the sheet list ("A4", "Letter"); empty for the
    // printer's own.
    QString Paper;
    // "/dpi N" for "/pdf" and "/verify": the resolution of the page; 0 for
    // the printer's own.
    std::int32_t Dpi = 0;
    // "/sheet NAME" for "/pc", "/pdf" and "/verify": the label sheet of the
    // run, by part number or brand and part number (or a built-in sheet's
    // name), in place of the layout's own grid; looked up when the run
    // starts (SheetsNamed). Empty for the layout's own.
    QString Sheet;
};

// The resolutions "/dpi" takes.
inline constexpr std::int32_t LowestDpi = 72;
inline constexpr std::int32_t HighestDpi = 2400;
// The resolution of a named paper when there is no printer to ask: what
// laser printers print at.
inline constexpr std::int32_t PaperDpiWithoutPrinter = 600;

// The arguments after the program's name, as the system hands them over,
// read before any Qt application object could take one for itself.
TARROWBY_EXPORT QStringList ReadOwnArguments(int argc, char* argv[]);

// Reads the arguments after the program name: the list file first, then
// the mode's switch and what it takes, with "/start", "/calibrated",
// "/paper", "/dpi" and "/sheet" anywhere after the list. Switches are compared after
// lowercasing and trimming. Every argument is understood or the answer is a
// usage error naming it: an argument that starts with "/" or "-" and holds
// no other "/" is a switch, and one that is not ours is unknown; any other
// is a file name, and one the mode does not take is one too many.
TARROWBY_EXPORT TCommandLine ParseCommandLine(const QStringList& arguments);

// True for the runs that never show a window.
TARROWBY_EXPORT bool RunsWithoutWindow(const TCommandLine& commandLine);
// True for the runs that neither show a window nor print: "/pdf" and
// "/verify".
TARROWBY_EXPORT bool PrintsNothing(const TCommandLine& commandLine);

// Every mode with an example, and what each exit status means.
QString UsageText();

// The line of the help that names the printer a run takes (`queue`, empty
// when there is none).
QString RunPrinterText(const std::string& queue);
// "Tarrowby" and the version.
QString VersionText();

// What the program answers without running: the usage for "--help", the
// version, a usage error with the usage on the error stream, and a window
// mode on a machine with no display. Returns the exit status, or nothing
// when the program is to run.
std::optional<int> AnswerBeforeRunning(const TCommandLine& commandLine, bool hasDisplay,
                                       std::ostream& out, std::ostream& errors);
