#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/GrayImage.h"

// Independent reading of the symbols we draw, by ZXing-cpp.

struct DecodedSymbol {
    std::string Text;
    std::string Format;  // ZXing's name: "Code128", "EAN-13", "ITF", ...
    // Bounding box of the symbol as ZXing located it, in pixels.
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

struct DecodeOptions {
    // ZXing format names separated by '|' ("Code39|Code93"); empty: any.
    std::string Formats;
    // Read Code 39 full-ASCII shift pairs as the characters they stand for.
    bool Code39Extended = false;
    // Require the Code 39 check character and strip it from the text.
    bool Code39CheckCharacter = false;
    // Read an EAN/UPC add-on where there is one, as "+" and its digits.
    bool EanAddOn = false;
};

// Decodes the one symbol of a picture (a single symbol with a quiet zone).
std::optional<DecodedSymbol> DecodeSymbol(const GrayImage& image,
                                          const DecodeOptions& options = {});

// Finds every symbol of a page picture, in reading order: rows of symbols
// from top to bottom (symbols whose vertical centres lie within half a
// symbol height of each other share a row), each row left to right.
std::vector<DecodedSymbol> FindSymbols(const GrayImage& image, const DecodeOptions& options = {});
