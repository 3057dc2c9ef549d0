#pragma once

#include <string>
#include <string_view>

// Patterns in the tables are written with blanks between symbol characters
// for the reader's sake; the engine's patterns have none.
inline std::string Packed(std::string_view spaced) {
    std::string packed;
    for (char c : spaced) {
        if (c != ' ') packed += c;
    }
    return packed;
}
