#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/Export.h"
#include "text/Message.h"

// One line of the list and how many blocks it fills.
struct TListEntry {
    std::string_view Text;
    std::int32_t Copies = 1;
    friend bool operator==(const TListEntry&, const TListEntry&) = default;
};

inline constexpr std::int32_t MaxLineQuantity = 9999;

// A list line whose quantity is not a number from 1 to MaxLineQuantity; the
// message names the line.
class EQuantityError : public EMessageError {
public:
    using EMessageError::EMessageError;
};

// The entries of the list lines, which they point into. Without per-line
// quantities every line prints once as it stands, tabs included. With them,
// a line "CODE<TAB>N" prints CODE N times (the last tab divides; blanks around
// N are allowed) and a line without a tab prints once; any other N throws
// EQuantityError naming the line, counted from 1.
std::vector<TListEntry> ListEntries(const std::vector<std::string>& lines, bool perLineQuantity);

// The same for one line, index counted from 0, pointing into it: a long list
// need not hold its entries beside its lines.
TARROWBY_EXPORT TListEntry ListEntry(std::string_view line, std::size_t index,
                                     bool perLineQuantity);

// The same without throwing: nothing for a line whose quantity is bad, so
// that a count over a long list pays no exception per such line.
std::optional<TListEntry> TryListEntry(std::string_view line, bool perLineQuantity);
