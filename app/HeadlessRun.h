#pragma once

#include <QString>
#include <iosfwd>

#include "app/CommandLine.h"

// Runs "/pc" and "/pdf" without any window: reads APP.INI in the application
// folder (never writes it), takes an existing first argument as the list
// file, composes every page and prints them on the default printer or writes
// them to the PDF file. Errors go to the error stream; returns the process's
// exit status (0, or 1 after an error). An empty list prints nothing and says
// so.
//
// The layout checks always run; their failures and warnings go to the error
// stream. With "/verify" after the other arguments every symbol is read back
// first and nothing is printed or written when any fails (status 3). "LIST
// /verify" only reads them back and reports on the output stream.
int RunHeadless(const TCommandLine& commandLine, const QString& applicationDir,
                std::ostream& output, std::ostream& errors);

// The status of a run that found a symbol that does not scan.
inline constexpr int SymbolsFailStatus = 3;
