#pragma once

#include <QRawFont>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "output/page/TextShaper.h"

class PdfFileBuilder;

// The fonts of a PDF file as Type 3 fonts: each glyph is drawn by its own
// outline taken from the font in use, so any font Qt can lay out (TrueType,
// CFF, fallbacks, synthetic bold) prints with the shapes the preview shows,
// and each carries the characters its glyphs stand for, so that the text
// can be found and copied. A font holds up to 256 glyphs of one font of the
// shaper at one size; glyph space is the font's design units.
class PdfGlyphFonts {
public:
    PdfGlyphFonts(const TextShaper& shaper, PdfFileBuilder& file);

    struct Code {
        int PdfFont = 0;
        unsigned char Byte = 0;
        double Advance = 0;  // how far the glyph moves the pen, for a font size of 1
    };
    // The font and the code that show the glyph.
    Code CodeFor(const ShapedGlyph& glyph);
    // The same for a glyph that stands for one character alone.
    Code CodeFor(int shaperFont, std::uint32_t glyph, char16_t character);
    // The font's name in the page resources, "/T3" say.
    std::string ResourceName(int pdfFont) const;

    // Writes every font with its glyph outlines and character map, and
    // returns the entries of the resource dictionary's /Font that name them.
    std::string WriteFonts();

private:
    struct Glyph {
        std::uint32_t Index = 0;
        std::u32string Characters;
        double Advance = 0;  // in design units
    };
    struct Font {
        int ShaperFont = 0;
        int Object = 0;
        double UnitsPerEm = 1000;
        std::vector<Glyph> Glyphs;
    };

    Code NewCode(const ShapedGlyph& glyph);
    const QRawFont& DesignFont(int shaperFont);
    void WriteFont(const Font& font);

    const TextShaper& FShaper;
    PdfFileBuilder& FFile;
    std::vector<Font> FFonts;
    // A glyph that stands for different characters in different texts (a
    // glyph for every unknown character, say) takes a code for each, so that
    // each code's characters are told right.
    std::map<std::tuple<int, std::uint32_t, std::u32string>, Code> FCodes;
    // Most glyphs stand for one Latin-1 character: their codes are found
    // by font and character, without building and comparing a key.
    struct QuickCode {
        bool Known = false;
        std::uint32_t Glyph = 0;
        Code Value;
    };
    std::vector<std::unique_ptr<std::array<QuickCode, 256>>> FQuickCodes;  // by shaper font
    std::map<int, int> FOpenFont;  // shaper font -> PDF font still taking glyphs
    std::map<int, QRawFont> FDesignFonts;
};
