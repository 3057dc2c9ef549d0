#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/TableRows.h"
#include "layout/Txm.h"
#include "text/Export.h"
#include "text/ListFinding.h"

// The labels of a list: each row's code, how many labels it prints, its
// caption lines and the line of the file it came from.
struct TLabelEntry {
    std::string Code;
    std::int32_t Copies = 1;
    std::int64_t Line = 0;
    std::array<std::string, CaptionLineCount> Captions;
    friend bool operator==(const TLabelEntry&, const TLabelEntry&) = default;
};

// Every label of a list and every finding about its rows, in the order of
// the file. A list with an error finding is not to be composed.
struct TLabelList {
    std::vector<TLabelEntry> Entries;
    std::vector<TListFinding> Findings;
    TARROWBY_EXPORT bool HasErrors() const;
};

// Templates: "{Name}" stands for the column whose header is Name, "{3}" for
// the third column (a reference of digits alone is always a number);
// "{{" and "}}" are a literal brace. A line break inside a cell becomes a
// blank in a caption, which is one line.

// The labels of a table's rows with the layout's column roles: the code
// (TTxm::CodeColumn), the quantity (TTxm::QuantityColumn) and the captions.
// Every row is checked, and every finding reported: a reference to a
// column the header lacks or a template with an unpaired brace (one error,
// line 0 or the header's line), a row without a column a role takes, a
// quantity that is not a whole number from 1 to MaxLineQuantity (errors), an
// empty code (a warning; it prints as a blank line does) and a code the
// layout's symbology refuses (with its reason). The reading's own findings
// come first.
TARROWBY_EXPORT TLabelList TableLabels(const TTableRows& table, const TTxm& txm);

// The labels of a plain list, one a line, with the per-line quantities when
// they are on (see ListEntries); captions see the code as their column 1.
// Every bad quantity and refused code is a finding; blank lines are told
// elsewhere (TListFile::BlankLines), as they always were.
TARROWBY_EXPORT TLabelList PlainLabels(const std::vector<std::string>& lines, const TTxm& txm,
                                       bool perLineQuantity);

// The findings alone for a plain list, without holding its labels: what a
// run checks before it composes a list it draws line by line.
TARROWBY_EXPORT std::vector<TListFinding> CheckPlainList(const std::vector<std::string>& lines,
                                                         const TTxm& txm, bool perLineQuantity);

// True when the layout has any caption line.
TARROWBY_EXPORT bool HasCaptions(const TTxm& txm);

// The column a reference names, counted from 0: digits count from 1,
// anything else is a header name, compared without the blanks around it.
TARROWBY_EXPORT std::optional<std::size_t> ColumnOf(std::string_view reference,
                                                    const std::vector<std::string>& header);
