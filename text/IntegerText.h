#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/Export.h"
#include "text/Message.h"

// A typed text that had to be a number and was not; what() is the message
// shown to the user.
class EConvertError : public EMessageError {
public:
    using EMessageError::EMessageError;
};

// The one integer syntax of the program: optional leading blanks, then either
// an optional sign and decimal digits, or a hexadecimal number introduced by
// "$", "x" or "0x" (either case). The value must fit a signed 32-bit integer
// and nothing may follow the digits, not even a blank.
TARROWBY_EXPORT std::optional<std::int32_t> ParseInteger(std::string_view text);

// Whether the text is written as ParseInteger reads integers but its value
// lies beyond the signed 32-bit range ("99999999999"): a number the user
// meant, not one to count as 0.
TARROWBY_EXPORT bool IsOutOfRangeInteger(std::string_view text);

// ParseInteger, or EConvertError "'text' is not a valid integer value".
TARROWBY_EXPORT std::int32_t IntegerOrThrow(const std::string& text);

// The text of a numeric field as a number; empty, blank or unreadable text
// counts as 0.
TARROWBY_EXPORT std::int32_t FieldToInt(const std::string& text);

// The integer in decimal digits, appended to `out`.
void AppendInteger(std::string& out, long long value);
