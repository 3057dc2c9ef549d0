// Writes the content of every Flate-compressed stream of a PDF file to
// standard output, inflated, one after another: enough to read the drawing
// operators of a PDF that another program wrote.
//
//   pdfstreams FILE.pdf | grep ' cm$'

#include <zlib.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

namespace {

// Inflates from `data` as far as the compressed stream goes; false when it
// is not a zlib stream.
bool Inflate(const std::string& data, std::size_t from, std::string& out) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data() + from));
    zs.avail_in = static_cast<uInt>(data.size() - from);
    char buffer[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        status = inflate(&zs, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - zs.avail_out);
    }
    inflateEnd(&zs);
    return status == Z_STREAM_END;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pdfstreams FILE.pdf\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "pdfstreams: cannot open " << argv[1] << '\n';
        return 2;
    }
    const std::string data{std::istreambuf_iterator<char>(file), {}};
    for (std::size_t at = data.find("stream"); at != std::string::npos;
         at = data.find("stream", at + 6)) {
        if (at >= 3 && data.compare(at - 3, 3, "end") == 0) continue;
        std::size_t begin = at + 6;
        if (begin < data.size() && data[begin] == '\r') ++begin;
        if (begin < data.size() && data[begin] == '\n') ++begin;
        std::string out;
        if (Inflate(data, begin, out)) std::cout << out << '\n';
    }
    return 0;
}
