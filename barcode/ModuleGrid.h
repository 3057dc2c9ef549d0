#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One rectangle of dark modules of a two-dimensional symbol, counted in
// modules from the symbol's top-left corner: a run of dark modules along a
// row, as tall as that row and the rows below that have the same run.
struct TModuleRun {
    std::uint16_t X = 0;
    std::uint16_t Y = 0;
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    friend bool operator==(const TModuleRun&, const TModuleRun&) = default;
};

// A symbol encoded by libzint, in modules. A linear symbol is its element
// pattern (one module = W0); a two-dimensional one is its dark runs.
struct TModuleGrid {
    int Columns = 0;
    int Rows = 0;  // in modules: rows of PDF417 are several modules tall
    std::string Pattern;
    std::vector<TModuleRun> Runs;
};
