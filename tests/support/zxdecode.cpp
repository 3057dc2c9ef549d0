// Prints every symbol found in a binary PGM picture (a file argument or
// standard input), one text per line in reading order.
//
//   pdftoppm -r 300 -gray -f 1 -l 1 page.pdf | zxdecode [--format] [FILE]
//
// With --format each line reads "<format><TAB><text>". Exits with 1 when
// the picture cannot be read, 0 otherwise (also when nothing is found).

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "tests/support/ZxingDecode.h"

int main(int argc, char** argv) {
    bool printFormat = false;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--format") {
            printFormat = true;
        } else if (path.empty()) {
            path = argument;
        } else {
            std::cerr << "usage: zxdecode [--format] [FILE.pgm]\n";
            return 2;
        }
    }
    try {
        GrayImage image;
        if (path.empty() || path == "-") {
            image = ReadPgm(std::cin);
        } else {
            std::ifstream file(path, std::ios::binary);
            if (!file) throw std::runtime_error("cannot open " + path);
            image = ReadPgm(file);
        }
        for (const DecodedSymbol& symbol : FindSymbols(image)) {
            if (printFormat) std::cout << symbol.Format << '\t';
            std::cout << symbol.Text << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << "zxdecode: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
