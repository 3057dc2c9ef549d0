// Reads the graphics that a ZPL job downloads (~DG, as CUPS's Zebra driver
// sends each label) into one picture each, one pixel per printer dot:
//
//   zplgraphic JOB.zpl PREFIX
//
// Writes PREFIX-1.pgm, PREFIX-2.pgm, ... and prints for each graphic
// "graphic N: WIDTH x HEIGHT, ink LEFT,TOP - RIGHT,BOTTOM" (ink -1 when
// blank). Understands ZPL's compressed hexadecimal (repeat counts G-Y and
// g-z, "," and "!" to fill a row, ":" to repeat the row above). Exits 2 on
// a job it cannot read.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/GrayImage.h"

namespace {

void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

int Nibble(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return -1;
}

// The graphic's rows of nibbles, `rowNibbles` each, from `data`.
std::vector<std::vector<int>> Rows(const std::string& data, std::size_t rowNibbles) {
    std::vector<std::vector<int>> rows;
    std::vector<int> row;
    const auto finish = [&](int fill) {
        row.resize(rowNibbles, fill);
        rows.push_back(row);
        row.clear();
    };
    int repeat = 0;
    for (const char c : data) {
        if (c >= 'G' && c <= 'Y')
            repeat += c - 'G' + 1;
        else if (c >= 'g' && c <= 'z')
            repeat += (c - 'g' + 1) * 20;
        else if (c == ',')
            finish(0);
        else if (c == '!')
            finish(15);
        else if (c == ':') {
            if (rows.empty()) Fail("a repeated row before any row");
            rows.push_back(rows.back());
        } else if (const int value = Nibble(c); value >= 0) {
            row.insert(row.end(), repeat ? repeat : 1, value);
            repeat = 0;
            if (row.size() > rowNibbles) Fail("a row longer than the graphic");
            if (row.size() == rowNibbles) finish(0);
        } else if (c != '\r' && c != '\n') {
            Fail(std::string("unexpected character ") + c);
        }
    }
    if (!row.empty()) finish(0);
    return rows;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: zplgraphic JOB.zpl PREFIX\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) Fail(std::string("cannot read ") + argv[1]);
        const std::string job{std::istreambuf_iterator<char>(in), {}};
        int number = 0;
        for (std::size_t at = job.find("~DG"); at != std::string::npos;
             at = job.find("~DG", at + 3)) {
            // ~DGname,total bytes,bytes a row,data up to the next command.
            const std::size_t first = job.find(',', at);
            const std::size_t second = job.find(',', first + 1);
            const std::size_t third = job.find(',', second + 1);
            if (third == std::string::npos) Fail("a ~DG command without its numbers");
            const long total = std::stol(job.substr(first + 1, second - first - 1));
            const long rowBytes = std::stol(job.substr(second + 1, third - second - 1));
            if (rowBytes < 1 || total < rowBytes || total % rowBytes != 0)
                Fail("a ~DG command of " + std::to_string(total) + " bytes in rows of " +
                     std::to_string(rowBytes));
            const std::size_t end = job.find_first_of("^~", third + 1);
            const auto rows = Rows(job.substr(third + 1, end - third - 1),
                                   static_cast<std::size_t>(rowBytes) * 2);
            if (static_cast<long>(rows.size()) != total / rowBytes)
                Fail("a graphic of " + std::to_string(rows.size()) + " rows, not " +
                     std::to_string(total / rowBytes));
            GrayImage image(static_cast<int>(rowBytes * 8), static_cast<int>(rows.size()));
            int left = -1, top = -1, right = -1, bottom = -1;
            for (int y = 0; y < image.Height; ++y)
                for (int x = 0; x < image.Width; ++x)
                    if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x / 4)] &
                        (8 >> (x % 4))) {
                        image.At(x, y) = 0;
                        if (top < 0) top = y;
                        if (left < 0 || x < left) left = x;
                        right = std::max(right, x);
                        bottom = y;
                    }
            std::ofstream out(std::string(argv[2]) + "-" + std::to_string(++number) + ".pgm",
                              std::ios::binary);
            WritePgm(out, image);
            std::cout << "graphic " << number << ": " << image.Width << " x " << image.Height
                      << ", ink " << left << ',' << top << " - " << right << ',' << bottom << '\n';
        }
        if (number == 0) Fail("no ~DG graphic");
    } catch (const std::exception& error) {
        std::cerr << "zplgraphic: " << error.what() << '\n';
        return 2;
    }
    return 0;
}
