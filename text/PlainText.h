#pragma once

#include <string>
#include <string_view>

// The text without its leading and trailing blanks and control characters
// (every byte up to and including the space).
std::string TrimBlanks(std::string_view text);

// Whether two texts are equal when ASCII letters are compared without case;
// every other byte must match exactly.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
