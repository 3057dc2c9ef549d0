#pragma once

#include <cstdint>
#include <string_view>

#include "text/Export.h"

// What a list will print: the codes (lines with text), the labels they fill
// (every line's quantity, an empty line between codes filling one label, as
// it does on the page) and the lines in error (for a plain list, those whose
// quantity is bad, which count as one label each until they are mended).
struct TListCount {
    std::int64_t Codes = 0;
    std::int64_t Labels = 0;
    std::int64_t LinesInError = 0;
    friend bool operator==(const TListCount&, const TListCount&) = default;
};

// The count of a list text split as ListLines splits it (empty lines at the
// end are no codes), with or without per-line quantities. One pass over the
// text, holding no line of it.
TARROWBY_EXPORT TListCount CountList(std::string_view listText, bool perLineQuantity);
