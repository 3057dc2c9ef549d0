#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One glyph of a shaped text: which font of the shaper it comes from, its
// index in that font, where its origin lies relative to the start of the
// text's baseline, and the characters it stands for (several for a
// ligature, none for a glyph that stands for nothing on its own).
struct ShapedGlyph {
    int Font = 0;
    std::uint32_t Glyph = 0;
    qreal X = 0;
    qreal Y = 0;
    std::u32string Characters;
};

// Lays texts out on one line the way QPainter::drawText does, and gives the
// glyphs with the fonts they come from (fallback fonts included). Fonts are
// numbered in the order they are first met and keep their number for the
// shaper's life.
//
// Shaping a whole text is slow next to the rest of a page, and barcode
// captions repeat a handful of characters. So each character is shaped once
// alone, each pair of neighbours once together; a text whose characters
// each make one glyph and whose pairs neither kern nor join is laid out from
// those pieces, which gives the very positions the whole shaping would.
// Any other text is shaped whole.
class TextShaper {
public:
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // Replaces `glyphs` with the glyphs of the text, in visual order.
    void Shape(const QFont& font, const QString& text, std::vector<ShapedGlyph>& glyphs);
    // The same, but of a text laid out from the shapes of its characters
    // only the glyphs that can show between `from` and `to` (counted from the
    // text's start) are given, at the places the whole text gives them; a
    // text far wider than that costs no more. A text shaped whole is given
    // whole.
    void Shape(const QFont& font, const QString& text, std::vector<ShapedGlyph>& glyphs, qreal from,
               qreal to);

    // The advance of the whole text when it is laid out from the shapes of
    // its characters, as Shape does; nullopt when it has to be shaped whole.
    std::optional<qreal> PlainAdvance(const QFont& font, const QString& text);

    const QRawFont& Font(int index) const { return FFonts[index]; }
    int FontCount() const { return static_cast<int>(FFonts.size()); }

private:
    struct CharShape {
        bool Simple = false;
        int Font = 0;
        std::uint32_t Glyph = 0;
        qreal Advance = 0;
    };
    enum class PairState : std::uint8_t { Unknown, Plain, Joined };
    struct FontCache {
        QFont Font;
        std::array<std::unique_ptr<CharShape>, 256> Chars;
        std::vector<PairState> Pairs = std::vector<PairState>(256 * 256, PairState::Unknown);
    };

    FontCache& CacheFor(const QFont& font);
    // The font's cache when the text can be laid out from it, else null.
    FontCache* PlainCache(const QFont& font, const QString& text);
    const CharShape& Char(FontCache& cache, unsigned char code);
    bool PlainPair(FontCache& cache, unsigned char first, unsigned char second);
    // Shapes the text as one piece; returns its advance.
    qreal ShapeWhole(const QFont& font, const QString& text, std::vector<ShapedGlyph>& glyphs);
    int FontIndex(const QRawFont& font);

    std::vector<QRawFont> FFonts;
    std::vector<std::unique_ptr<FontCache>> FCaches;
    FontCache* FLastCache = nullptr;
};
