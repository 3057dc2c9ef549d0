// Checks that one page picture is another moved by whole pixels:
//
//   pgmshift BEFORE.pgm AFTER.pgm DX DY
//
// Every pixel of AFTER must be the pixel of BEFORE DX to the left and DY
// above it (white where that lies outside BEFORE), and BEFORE must have ink.
// Prints the ink boxes of both and the first differing pixels; exits 0 when
// AFTER is BEFORE moved, 1 when not, 2 when a picture cannot be read.

#include <fstream>
#include <iostream>
#include <string>

#include "tests/support/GrayImage.h"

namespace {

struct InkBox {
    int Left = -1, Top = -1, Right = -1, Bottom = -1;
};

InkBox FindInk(const GrayImage& image) {
    InkBox box;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            if (image.At(x, y) >= 128) continue;
            if (box.Left < 0 || x < box.Left) box.Left = x;
            if (box.Top < 0) box.Top = y;
            if (x > box.Right) box.Right = x;
            box.Bottom = y;
        }
    return box;
}

std::ostream& operator<<(std::ostream& out, const InkBox& box) {
    return out << box.Left << ',' << box.Top << " - " << box.Right << ',' << box.Bottom;
}

bool Dark(const GrayImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.Width && y < image.Height && image.At(x, y) < 128;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::cerr << "usage: pgmshift BEFORE.pgm AFTER.pgm DX DY\n";
        return 2;
    }
    GrayImage before, after;
    try {
        std::ifstream first(argv[1], std::ios::binary);
        std::ifstream second(argv[2], std::ios::binary);
        before = ReadPgm(first);
        after = ReadPgm(second);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
    const int dx = std::stoi(argv[3]);
    const int dy = std::stoi(argv[4]);
    const InkBox beforeInk = FindInk(before);
    std::cout << "ink before " << beforeInk << ", after " << FindInk(after) << '\n';
    if (beforeInk.Left < 0) return 1;
    long differing = 0;
    for (int y = 0; y < after.Height; ++y)
        for (int x = 0; x < after.Width; ++x) {
            if (Dark(after, x, y) == Dark(before, x - dx, y - dy)) continue;
            if (++differing <= 5) std::cout << "differs at " << x << ',' << y << '\n';
        }
    // Ink of BEFORE that the move would push off the picture is lost.
    for (int y = 0; y < before.Height; ++y)
        for (int x = 0; x < before.Width; ++x)
            if (Dark(before, x, y) &&
                (x + dx >= after.Width || y + dy >= after.Height || x + dx < 0 || y + dy < 0))
                ++differing;
    std::cout << differing << " pixels differ\n";
    return differing == 0 ? 0 : 1;
}
