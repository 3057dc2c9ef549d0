#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/Export.h"

// The list text is the barcode list as one text, lines separated by "\n"
// (the form of the window's text editor).

// The whole file as list text, decoded as DecodeListText decodes it: every
// CR LF, lone CR and lone LF becomes one "\n"; nothing else changes (no
// trimming, empty lines kept). Throws EFileError "Cannot open file <file>"
// when it cannot be read.
TARROWBY_EXPORT std::string ReadListText(const std::string& fileName);

// A list file read for printing: its lines as ListLines gives them, the
// lines (from 1) where bytes that are not UTF-8 were read as U+FFFD, and the
// empty lines among the codes, each an entry of empty text.
struct TListFile {
    std::vector<std::string> Lines;
    std::vector<std::int64_t> BadLines;
    std::vector<std::int64_t> BlankLines;
};

// The list file for a run without a window; the name "-" reads standard
// input. Throws as ReadListText does.
TListFile ReadListFile(const std::string& fileName);

// Writes the list text with CR LF between lines, a break after the last line
// only where the text has one, no byte-order mark. The old file is replaced
// whole, or left as it was on failure: EFileError "Cannot create file <file>"
// when the file cannot be created, "Unable to write to <file>" when writing
// fails.
TARROWBY_EXPORT void WriteListText(const std::string& fileName, std::string_view listText);

// The lines of a list text in print order, split at any line break. Empty
// lines at the end (what editors leave after the last line) are no codes and
// are left out, so a text of empty lines alone has no line; an empty line
// between codes stays, an entry of empty text.
TARROWBY_EXPORT std::vector<std::string> ListLines(std::string_view listText);

// The names the save dialogs store under: ".txt" (list files) or ".Txm"
// (layout files) appended unless the name's extension already is ".TXT" or
// ".TXM" in any letter case.
TARROWBY_EXPORT std::string WithTxtExtension(const std::string& fileName);
TARROWBY_EXPORT std::string WithTxmExtension(const std::string& fileName);
