#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "barcode/Barcode.h"

// A code of the list as its symbology's standard has it, before the
// component encodes it. The result is what the symbol carries: what its
// caption shows and a reader reads.
//
// - EAN-13 takes 12 or 13 digits, EAN-8 7 or 8, UPC-A 11 or 12, ITF-14 13
//   or 14: the shorter one gets its check digit computed, the longer one's
//   last digit must be that check digit. EAN-13, EAN-8, UPC-A and UPC-E
//   take an add-on of 2 or 5 digits after a "+".
// - UPC-E takes 6 digits (number system 0 understood), 7 (the number system,
//   0 or 1, first) or 8 (number system, 6 digits, check digit); the result
//   has all 8.
// - GS1-128 and GS1 DataMatrix take GS1 element strings (see
//   Gs1ElementString.h).
// - Every other symbology takes its text as it stands (the component's own
//   rules, 2 of 5's pairs and Code 128 C's leading zero, apply): for them
//   the result is empty, and the text is not copied.
//
// Blanks around the digits of the retail symbologies are dropped, as the
// component drops them. Nothing is padded: any other length is refused.
// Throws EBarcodeError whose Message() says why, with the check digit
// expected where a wrong one was given.
std::optional<std::string> NormalisedCode(TBarcodeType typ, std::string_view text);
