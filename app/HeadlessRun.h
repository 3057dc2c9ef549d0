#pragma once

#include <QString>
#include <iosfwd>

#include "app/CommandLine.h"

// Runs "/pc" and "/pdf" without any window: reads APP.INI in the given
// folder (never writes it), reads the list file named by the first argument,
// composes every page and prints them on the default printer or writes them
// to the PDF file. Errors go to the error stream; returns the process's exit
// status: ExitDone, ExitError after an error (a list file that cannot be read
// among them), ExitNothingToPrint for an empty list, which prints nothing
// and says so.
int RunHeadless(const TCommandLine& commandLine, const QString& applicationDir,
                std::ostream& errors);
