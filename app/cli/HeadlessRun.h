#pragma once

#include <QString>
#include <iosfwd>

#include "app/cli/CommandLine.h"
#include "text/Export.h"

class DefaultPrinter;

// Runs "/pc", "/pdf" and "/verify" without any window: reads APP.INI in the
// given folder (never writes it), reads the list file named by the first
// argument, composes every page for `printer`'s page and prints them on it or
// writes them to the PDF file. Errors go to the error stream; returns the
// process's exit status: ExitDone, ExitError after an error (a list file that
// cannot be read among them), ExitNothingToPrint for an empty list, which
// prints nothing and says so.
//
// The layout checks always run; their failures and warnings go to the error
// stream. With "/verify" after the other arguments every symbol is read back
// first and nothing is printed or written when any fails
// (ExitVerificationFailed). "LIST /verify" only reads them back and reports
// on the output stream.
TARROWBY_EXPORT int RunHeadless(const TCommandLine& commandLine, const QString& applicationDir,
                                std::ostream& output, std::ostream& errors,
                                DefaultPrinter& printer);

// What "/pc" and "/p" say when no printer is installed.
TARROWBY_EXPORT QString NoPrinterToPrintText();

// The same on the default printer as the spooler describes it: for "/pdf"
// and "/verify", which print nothing.
int RunHeadless(const TCommandLine& commandLine, const QString& applicationDir,
                std::ostream& output, std::ostream& errors);
