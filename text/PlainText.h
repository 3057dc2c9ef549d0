#pragma once

#include <string>
#include <string_view>

#include "text/Export.h"

// The text without its leading and trailing blanks and control characters
// (every byte up to and including the space).
TARROWBY_EXPORT std::string TrimBlanks(std::string_view text);

// Whether the text is one or more ASCII digits and nothing else.
TARROWBY_EXPORT bool IsDigits(std::string_view text);

// Whether two texts are equal when ASCII letters are compared without case;
// every other byte must match exactly.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
