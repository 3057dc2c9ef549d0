// Reads the raster graphics of a PCL job, as a laser printer's driver sends
// it (hpcups' ljmono models), into one picture per page: Debian has no PCL
// interpreter, and the test must see the dots the printer is sent.
//
//   pclraster JOB.pcl PREFIX
//
// Writes PREFIX-1.pgm, PREFIX-2.pgm, ... with one pixel per device dot,
// rows from the top of the printer's logical page, and prints for each page
// "page N: RESOLUTION dpi, WIDTH x HEIGHT, ink LEFT,TOP - RIGHT,BOTTOM",
// the ink leaving out dots that stand alone (hpcups marks one dot near the
// top left corner of every page of its own). Understands the raster
// commands (resolution, start and end, position, compression modes 0 to 3,
// row skips and transfers) and skips every other command, PJL included.
// Exits 2 on a job it cannot read.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/GrayImage.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Page {
    int Resolution = 0;
    std::vector<Bytes> Rows;  // one row of bits per device row, from the top
    int Left = 0;             // dots from the logical page's left edge
};

void Fail(const std::string& what) {
    throw std::runtime_error(what);
}

Bytes RunLength(const Bytes& data) {
    Bytes row;
    for (std::size_t i = 0; i + 1 < data.size(); i += 2)
        row.insert(row.end(), data[i] + 1u, data[i + 1]);
    return row;
}

Bytes PackBits(const Bytes& data) {
    Bytes row;
    for (std::size_t i = 0; i < data.size();) {
        const int control = static_cast<std::int8_t>(data[i++]);
        if (control >= 0) {
            const std::size_t count = static_cast<std::size_t>(control) + 1;
            if (i + count > data.size()) Fail("packbits literal past the row's data");
            row.insert(row.end(), data.begin() + static_cast<long>(i),
                       data.begin() + static_cast<long>(i + count));
            i += count;
        } else if (control != -128) {
            if (i >= data.size()) Fail("packbits repeat past the row's data");
            row.insert(row.end(), static_cast<std::size_t>(1 - control), data[i++]);
        }
    }
    return row;
}

// Mode 3: each command replaces bytes of the previous row from an offset.
Bytes DeltaRow(const Bytes& data, Bytes seed) {
    std::size_t position = 0;
    for (std::size_t i = 0; i < data.size();) {
        const int command = data[i++];
        const std::size_t count = static_cast<std::size_t>(command >> 5) + 1;
        std::size_t offset = command & 31;
        if (offset == 31)
            for (int more = 255; more == 255 && i < data.size();) offset += more = data[i++];
        position += offset;
        if (i + count > data.size()) Fail("delta row past the row's data");
        if (seed.size() < position + count) seed.resize(position + count, 0);
        for (std::size_t k = 0; k < count; ++k) seed[position + k] = data[i + k];
        i += count;
        position += count;
    }
    return seed;
}

class Reader {
public:
    explicit Reader(Bytes job) : FJob(std::move(job)) {}

    std::vector<Page> Pages() {
        while (FAt < FJob.size()) {
            const std::uint8_t byte = FJob[FAt++];
            if (byte == 0x1b)
                Escape();
            else if (byte == 0x0c)
                EndPage();
        }
        if (!FPage.Rows.empty()) EndPage();
        return std::move(FPages);
    }

private:
    void Escape() {
        if (FAt >= FJob.size()) Fail("the job ends in an escape");
        const char group = static_cast<char>(FJob[FAt++]);
        if (group == '%') {
            // The universal exit, then PJL lines up to the next escape.
            while (FAt < FJob.size() && FJob[FAt] != 0x1b) ++FAt;
            return;
        }
        if (group < '!' || group > '/') return;  // a two-character command (reset)
        if (FAt >= FJob.size()) Fail("the job ends in a command");
        const char kind = static_cast<char>(FJob[FAt++]);
        for (;;) {
            const std::string value = Number();
            if (FAt >= FJob.size()) Fail("the job ends in a command");
            const char letter = static_cast<char>(FJob[FAt++]);
            Command(group, kind, value.empty() ? 0 : std::stoi(value), letter & ~0x20);
            if (letter >= 'A' && letter <= 'Z') return;
        }
    }

    std::string Number() {
        std::string value;
        while (FAt < FJob.size() && (std::isdigit(FJob[FAt]) || FJob[FAt] == '-' ||
                                     FJob[FAt] == '+' || FJob[FAt] == '.'))
            value += static_cast<char>(FJob[FAt++]);
        return value;
    }

    void Command(char group, char kind, int value, int letter) {
        if (group == '*' && kind == 't' && letter == 'R') FPage.Resolution = value;
        if (group == '*' && kind == 'p' && letter == 'Y') MoveTo(value);
        if (group == '*' && kind == 'p' && letter == 'X') FPage.Left = value;
        if (group == '*' && kind == 'b' && letter == 'M') FMode = value;
        if (group == '*' && kind == 'b' && letter == 'Y') {
            MoveTo(static_cast<int>(FPage.Rows.size()) + value);
            FSeed.clear();
        }
        if (group == '*' && kind == 'r' && (letter == 'B' || letter == 'C')) FSeed.clear();
        if (group == '*' && kind == 'b' && (letter == 'W' || letter == 'V')) Transfer(value);
    }

    void MoveTo(int row) {
        if (row < static_cast<int>(FPage.Rows.size())) Fail("a move up the page");
        FPage.Rows.resize(static_cast<std::size_t>(row));
    }

    void Transfer(int count) {
        if (count < 0 || FAt + static_cast<std::size_t>(count) > FJob.size())
            Fail("raster data past the job's end");
        const Bytes data(FJob.begin() + static_cast<long>(FAt),
                         FJob.begin() + static_cast<long>(FAt) + count);
        FAt += static_cast<std::size_t>(count);
        Bytes row;
        switch (FMode) {
            case 0:
                row = data;
                break;
            case 1:
                row = RunLength(data);
                break;
            case 2:
                row = PackBits(data);
                break;
            case 3:
                row = DeltaRow(data, FSeed);
                break;
            default:
                Fail("compression mode " + std::to_string(FMode));
        }
        FSeed = row;
        FPage.Rows.push_back(std::move(row));
    }

    void EndPage() {
        FPages.push_back(std::move(FPage));
        const int resolution = FPages.back().Resolution;
        FPage = Page{};
        FPage.Resolution = resolution;
        FSeed.clear();
    }

    Bytes FJob;
    std::size_t FAt = 0;
    int FMode = 0;
    Bytes FSeed;
    Page FPage;
    std::vector<Page> FPages;
};

GrayImage Picture(const Page& page) {
    std::size_t widest = 0;
    for (const Bytes& row : page.Rows) widest = std::max(widest, row.size());
    const int width = page.Left + static_cast<int>(widest) * 8;
    GrayImage image(width, static_cast<int>(page.Rows.size()));
    for (int y = 0; y < image.Height; ++y) {
        const Bytes& row = page.Rows[static_cast<std::size_t>(y)];
        for (std::size_t x = 0; x < row.size() * 8; ++x)
            if (row[x / 8] & (0x80 >> (x % 8))) image.At(page.Left + static_cast<int>(x), y) = 0;
    }
    return image;
}

struct InkBox {
    int Left = -1, Top = -1, Right = -1, Bottom = -1;
};

bool Dark(const GrayImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.Width && y < image.Height && image.At(x, y) < 128;
}

bool Alone(const GrayImage& image, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if ((dx || dy) && Dark(image, x + dx, y + dy)) return false;
    return true;
}

InkBox FindInk(const GrayImage& image) {
    InkBox box;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) {
            if (!Dark(image, x, y) || Alone(image, x, y)) continue;
            if (box.Top < 0) box.Top = y;
            if (box.Left < 0 || x < box.Left) box.Left = x;
            box.Right = std::max(box.Right, x);
            box.Bottom = y;
        }
    return box;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::cerr << "usage: pclraster JOB.pcl PREFIX\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) Fail(std::string("cannot read ") + argv[1]);
        Reader reader(Bytes(std::istreambuf_iterator<char>(in), {}));
        const std::vector<Page> pages = reader.Pages();
        int number = 0;
        for (const Page& page : pages) {
            if (page.Rows.empty()) continue;
            const GrayImage image = Picture(page);
            std::ofstream out(std::string(argv[2]) + "-" + std::to_string(++number) + ".pgm",
                              std::ios::binary);
            WritePgm(out, image);
            const InkBox ink = FindInk(image);
            std::cout << "page " << number << ": " << page.Resolution << " dpi, " << image.Width
                      << " x " << image.Height << ", ink " << ink.Left << ',' << ink.Top << " - "
                      << ink.Right << ',' << ink.Bottom << '\n';
        }
        if (number == 0) Fail("no raster page");
    } catch (const std::exception& error) {
        std::cerr << "pclraster: " << error.what() << '\n';
        return 2;
    }
    return 0;
}
