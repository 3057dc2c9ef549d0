#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "layout/LabelSheets.h"
#include "text/Export.h"
#include "text/Message.h"

// A size typed by the user matches a label this far off on either side.
inline constexpr std::int64_t SheetSizeTolerance = 500'000;  // nanometres

// The sheets that match a query as a user types it from the box of labels:
// words ("avery", "L716", "a4") each found, without regard to case, in the
// brand, the part number, an equivalent part number or the paper, and at most
// one label size ("70x37", "2.625 x 1", "63.5 × 38.1 mm", "4\" x 2\"") that
// the label matches within SheetSizeTolerance either way round. A size
// without a unit is tried as millimetres and as inches. An empty query
// matches every sheet. The sheets keep their order.
TARROWBY_EXPORT std::vector<const TLabelSheet*> FindSheets(const std::vector<TLabelSheet>& sheets,
                                                           std::string_view query);

// The sheets a name given in full stands for, as a script names a sheet: its
// part number ("L7160"), its brand and part number ("Avery L7160"), or a
// built-in sheet's name ("A4 3×8 70×37 mm"), without regard to case and to
// runs of blanks. Several sheets when the name is ambiguous, none when it is
// unknown; the sheets keep their order.
TARROWBY_EXPORT std::vector<const TLabelSheet*> SheetsNamed(const std::vector<TLabelSheet>& sheets,
                                                            std::string_view name);

// The label's size as its maker gives it: "63.5 × 38.1 mm", "2.625 × 1 in",
// or "Ø 2 in" for a round label.
TARROWBY_EXPORT std::string LabelSizeText(const TLabelSheet& sheet);

// The line that shows a sheet in a list: brand and part number (the name for
// a sheet without a part number), label size, labels per sheet.
TARROWBY_EXPORT TMessage SheetEntry(const TLabelSheet& sheet);
