// Measures a printed page picture (binary PGM, as ghostscript's pgmraw
// device writes it, the paper's corner at pixel 0,0):
//
//   label_edges edges PAGE.pgm DPI COLS ROWS LEFT TOP PITCHX PITCHY WIDTH HEIGHT
//       every label's frame lies within half a dot of where the sheet has
//       the label (lengths in nanometres; an edge on the paper's last edge
//       has no dot to print on and is left out); prints the largest
//       difference and exits 1 when one is larger, or when a frame line is
//       missing
//   label_edges runs PAGE.pgm
//       prints the longest run of dark pixels along a row and the longest
//       along a column: a frame line runs the length of a label, a bar the
//       height of the bars
//
// Exits with 2 when the picture cannot be read.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "tests/support/GrayImage.h"

namespace {

bool Dark(const GrayImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.Width && y < image.Height && image.At(x, y) < 128;
}

// The dot of the frame line near `expected` along one line of the picture,
// across (a column at row `at`) or down (a row at column `at`). A one-dot
// line is painted on its own dot and, where ghostscript finds its stroke
// centred on the dot's edge, on the dot before as well: the line's dot is
// the last of the dark run.
std::optional<int> LineNear(const GrayImage& image, double expected, int at, bool across) {
    const auto dark = [&](int p) { return across ? Dark(image, p, at) : Dark(image, at, p); };
    const int from = static_cast<int>(std::floor(expected)) - 3;
    for (int p = from; p <= from + 7; ++p) {
        if (!dark(p)) continue;
        while (dark(p + 1)) ++p;
        return p;
    }
    return std::nullopt;
}

int Edges(const GrayImage& image, char* args[]) {
    const double dpi = std::atof(args[0]);
    const int cols = std::atoi(args[1]);
    const int rows = std::atoi(args[2]);
    const auto dots = [&](const char* nanometres) { return std::atof(nanometres) * dpi / 25.4e6; };
    const double left = dots(args[3]), top = dots(args[4]), pitchX = dots(args[5]),
                 pitchY = dots(args[6]), width = dots(args[7]), height = dots(args[8]);
    bool beyond = false;
    double worst[2] = {0, 0};  // across, down
    int missing = 0;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const double l = left + col * pitchX, t = top + row * pitchY;
            const int insideX = static_cast<int>(l) + 4;
            const int insideY = static_cast<int>(t) + 4;
            const double edges[4] = {l, l + width, t, t + height};
            for (int e = 0; e < 4; ++e) {
                const bool across = e < 2;
                // A label that ends at the paper's edge has its last frame
                // line beyond the last dot, where nothing prints.
                if (std::lround(edges[e]) >= (across ? image.Width : image.Height)) continue;
                const auto found = LineNear(image, edges[e], across ? insideY : insideX, across);
                if (!found) {
                    ++missing;
                    std::cout << "label " << row + 1 << "," << col + 1 << ": no line near "
                              << edges[e] << "\n";
                    continue;
                }
                const double difference = std::fabs(*found - edges[e]);
                worst[across ? 0 : 1] = std::max(worst[across ? 0 : 1], difference);
                beyond = beyond || difference > 0.5 + 1e-6;
            }
        }
    std::cout << "largest difference " << worst[0] << " dots across, " << worst[1]
              << " dots down\n";
    return missing == 0 && !beyond ? 0 : 1;
}

int Runs(const GrayImage& image) {
    int longestRow = 0, longestColumn = 0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0, run = 0; x < image.Width; ++x) {
            run = Dark(image, x, y) ? run + 1 : 0;
            longestRow = std::max(longestRow, run);
        }
    for (int x = 0; x < image.Width; ++x)
        for (int y = 0, run = 0; y < image.Height; ++y) {
            run = Dark(image, x, y) ? run + 1 : 0;
            longestColumn = std::max(longestColumn, run);
        }
    std::cout << longestRow << " " << longestColumn << "\n";
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 2 ? argv[1] : "";
    if (!(mode == "edges" && argc == 12) && !(mode == "runs" && argc == 3)) {
        std::cerr << "usage: label_edges edges PAGE DPI COLS ROWS LEFT TOP PITCHX PITCHY WIDTH "
                     "HEIGHT | runs PAGE\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    GrayImage image;
    try {
        image = ReadPgm(in);
    } catch (const std::exception& error) {
        std::cerr << argv[2] << ": " << error.what() << "\n";
        return 2;
    }
    return mode == "edges" ? Edges(image, argv + 3) : Runs(image);
}
