#include "tests/support/GrayImage.h"

#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

GrayImage::GrayImage(int width, int height, std::uint8_t fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

namespace {

// The next header number, skipping blanks and '#' comments.
long ReadHeaderNumber(std::istream& in) {
    for (;;) {
        in >> std::ws;
        if (in.peek() != '#') break;
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    long value = -1;
    if (!(in >> value) || value < 0) throw std::runtime_error("PGM: bad header");
    return value;
}

}  // namespace

GrayImage ReadPgm(std::istream& in) {
    std::string magic;
    in >> magic;
    if (magic != "P5") throw std::runtime_error("PGM: not a binary graymap (P5)");
    const long width = ReadHeaderNumber(in);
    const long height = ReadHeaderNumber(in);
    const long maxValue = ReadHeaderNumber(in);
    if (maxValue == 0 || maxValue > 255) throw std::runtime_error("PGM: only 8-bit samples");
    constexpr long Limit = 1L << 15;
    if (width == 0 || height == 0 || width > Limit || height > Limit) {
        throw std::runtime_error("PGM: unsupported size");
    }
    in.get();  // the single blank that ends the header
    GrayImage image(static_cast<int>(width), static_cast<int>(height));
    in.read(reinterpret_cast<char*>(image.Pixels.data()),
            static_cast<std::streamsize>(image.Pixels.size()));
    if (in.gcount() != static_cast<std::streamsize>(image.Pixels.size())) {
        throw std::runtime_error("PGM: truncated pixel data");
    }
    if (maxValue != 255) {
        for (auto& pixel : image.Pixels) pixel = static_cast<std::uint8_t>(pixel * 255 / maxValue);
    }
    return image;
}

void WritePgm(std::ostream& out, const GrayImage& image) {
    out << "P5\n" << image.Width << ' ' << image.Height << "\n255\n";
    out.write(reinterpret_cast<const char*>(image.Pixels.data()),
              static_cast<std::streamsize>(image.Pixels.size()));
}
