#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

// An 8-bit grayscale picture, rows top to bottom, 0 black and 255 white.
struct GrayImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    GrayImage() = default;
    GrayImage(int width, int height, std::uint8_t fill = 255);
    std::uint8_t& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    std::uint8_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// Reads a binary PGM (P5, maximum value up to 255), as `pdftoppm -gray`
// writes it; throws std::runtime_error on anything else.
GrayImage ReadPgm(std::istream& in);
void WritePgm(std::ostream& out, const GrayImage& image);
