// Checks that every symbol of a page picture is drawn on a grid of whole
// modules: on the scan line through the middle of each symbol that ZXing
// finds, every bar and every space must be a multiple of MODULE pixels.
//
//   gs -sDEVICE=pgmraw -r600 -o page.pgm job.ps; zxruns MODULE page.pgm
//
// Prints each symbol's text, one per line in reading order; for a symbol
// with an element that is not whole modules it prints the text, a tab and
// the element widths, and the exit status is 1. Exits with 2 when the
// picture cannot be read.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tests/support/ZxingDecode.h"

namespace {

bool Dark(const GrayImage& image, int x, int y) {
    return image.At(x, y) < 128;
}

// The widths of the runs of dark and light pixels from the first dark pixel
// to the last one of a row, between two columns.
std::vector<int> Runs(const GrayImage& image, int y, int from, int to) {
    while (from < to && !Dark(image, from, y)) ++from;
    while (to > from && !Dark(image, to - 1, y)) --to;
    std::vector<int> runs;
    for (int x = from; x < to;) {
        const bool dark = Dark(image, x, y);
        int end = x;
        while (end < to && Dark(image, end, y) == dark) ++end;
        runs.push_back(end - x);
        x = end;
    }
    return runs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::stoi(argv[1]) < 1) {
        std::cerr << "usage: zxruns MODULE FILE.pgm\n";
        return 2;
    }
    const int module = std::stoi(argv[1]);
    GrayImage image;
    try {
        std::ifstream file(argv[2], std::ios::binary);
        image = ReadPgm(file);
    } catch (const std::exception& error) {
        std::cerr << "zxruns: " << error.what() << '\n';
        return 2;
    }
    int status = 0;
    for (const DecodedSymbol& symbol : FindSymbols(image)) {
        // ZXing places a linear symbol by its first and last bar; the quiet
        // zone around it is at least ten modules wide.
        const int y = std::clamp((symbol.Top + symbol.Bottom) / 2, 0, image.Height - 1);
        const int from = std::max(0, symbol.Left - 5 * module);
        const int to = std::min(image.Width, symbol.Right + 5 * module);
        const std::vector<int> runs = Runs(image, y, from, to);
        std::cout << symbol.Text;
        const bool whole = !runs.empty() && std::all_of(runs.begin(), runs.end(),
                                                        [&](int run) { return run % module == 0; });
        if (!whole) {
            status = 1;
            std::cout << '\t';
            for (const int run : runs) std::cout << run << ' ';
        }
        std::cout << '\n';
    }
    return status;
}
