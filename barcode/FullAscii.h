#pragma once

#include <array>
#include <string>
#include <string_view>

// The full-ASCII extension shared by Code 39 Extended and Code 93 Extended:
// every code 0-127 stands for itself or for a shift character followed by a
// letter. The two symbologies differ only in their four shift characters.
// In this order: the shifts written $, %, / and + in Code 39.
using TShiftCharacters = std::array<char, 4>;

inline constexpr TShiftCharacters Code39Shifts{'$', '%', '/', '+'};
inline constexpr TShiftCharacters Code93Shifts{'[', ']', '{', '}'};

// Appends the sequence standing for each character of text; returns false,
// leaving expanded unspecified, when a character lies above 127.
bool ExpandFullAscii(std::string_view text, const TShiftCharacters& shifts, std::string& expanded);

// Where the first character above 127 stands; text.size() when there is none.
std::size_t FirstBeyondAscii(std::string_view text);
