#pragma once

#include <string>
#include <string_view>

// GS1 element strings as GS1's standard has them, written
// with each application identifier in parentheses: "(01)09501101530003(17)260101".
//
// Every AI must be one of the known ones, and its data must have the AI's
// length and character set (digits, or the 82 characters of GS1's set; no
// space), a valid date where it holds one (YYMMDD; day 00 where the AI
// allows it) and the right check digit where it carries a GS1 key. A key of
// fixed length given without its check digit (a GTIN of 13 digits in (01),
// an SSCC of 17 in (00), a GLN of 12 in (410) to (417)) gets it computed; a
// wrong one is refused with the digit expected. Data cannot hold "(" or ")",
// which would end it.
//
// Returns the element string with computed check digits; throws
// EBarcodeError naming the symbology `name` and the AI for anything else.
std::string NormalisedElementString(std::string_view name, std::string_view text);
