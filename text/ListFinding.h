#pragma once

#include <cstdint>
#include <string>

#include "text/Message.h"

// How much a finding about a list row weighs. An error stops a run before
// anything is composed; a refused code prints without its bars, as every
// code its symbology refuses does; a warning only tells.
enum class ListFindingKind : std::uint8_t { Error, RefusedCode, Warning };

// One thing found wrong with a row of a list, as the user can find it again
// in the file: its line (from 1, counting every line break of the file, also
// those inside quotes), its column (from 1; 0 when the finding is about no
// one column), the value that is wrong and why.
struct TListFinding {
    std::int64_t Line = 0;
    std::int32_t Column = 0;
    std::string Value;
    TMessage Reason;
    ListFindingKind Kind = ListFindingKind::Error;
    friend bool operator==(const TListFinding&, const TListFinding&) = default;
};
