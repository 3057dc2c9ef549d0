#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "text/ListFinding.h"

// A table list as it was read: its header (empty when the table has none),
// and every row with the line of the file it begins on (from 1) and its
// cells. Findings holds what reading found (an unterminated quote).
struct TTableRow {
    std::int64_t Line = 0;
    std::vector<std::string> Cells;
};

struct TTableRows {
    std::vector<std::string> Header;
    std::vector<TTableRow> Rows;
    std::vector<TListFinding> Findings;
};
