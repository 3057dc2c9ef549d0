#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "layout/TableRows.h"
#include "layout/Txm.h"
#include "text/Export.h"

// The two kinds of table list: comma- or semicolon-separated values with
// RFC 4180 quoting, and tab-separated values (quoted the same way where a
// cell holds a tab, a quote or a line break, as spreadsheets write them).
enum class TableFormat { Csv, Tsv };

// Whether a list file is a table, and which: as the layout's table key says
// (TTxm::Table), else by its name, ".csv" or ".tsv" in any letter case.
// Standard input ("-") has no name to go by. Nothing else is a table,
// whatever commas its codes hold.
TARROWBY_EXPORT std::optional<TableFormat> ListTableFormat(const TTxm& txm,
                                                           const std::string& fileName);

// A table from its text (UTF-8, as DecodeListBytes gives it). A CSV's
// separator is a semicolon when its first line holds more semicolons than
// commas outside quotes, else a comma. Cells are kept as they stand, blanks
// included; a quoted cell may hold separators, doubled quotes and line
// breaks. Rows are numbered by the line of the text they begin on, every
// line break counted; empty lines are no rows. With a header, the first row
// names the columns. A quote still open at the end is a finding (an error)
// on the row it opened in, whose cells so far are kept.
TARROWBY_EXPORT TTableRows ParseTable(std::string_view text, TableFormat format, bool hasHeader);

// A table list file read whole, decoded as every list file is ("-" reads
// standard input). The lines where bytes that are not UTF-8 were read as
// U+FFFD go into `badLines` when it is given. Throws EFileError "Cannot open
// file <file>" when it cannot be read.
TARROWBY_EXPORT TTableRows ReadTableFile(const std::string& fileName, TableFormat format,
                                         bool hasHeader,
                                         std::vector<std::int64_t>* badLines = nullptr);
