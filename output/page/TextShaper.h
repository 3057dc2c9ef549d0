#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>
#include <QTextLine>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
// Only characters that no neighbour can move, turn or give another font
// qualify: left-to-right, no marks or controls, and those without a script
// of their own (digits, blanks, punctuation) only when the font itself has
// them. Any other text is shaped whole.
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
    // A glyph of a text laid out from the shapes of its characters, with the
    // one character it stands for.
    struct PlainGlyph {
        int Font = 0;
        std::uint32_t Glyph = 0;
        qreal X = 0;
        char16_t Character = 0;
    };
    // The glyphs Shape gives a text already found plain with the same font,
    // by this shaper or another, in this lighter form: no pair of neighbours
    // is shaped again to find out, only characters this shaper has not met
    // yet. False, with nothing given, when a character does not stand alone
    // here after all: the text then has to go the way of Shape.
    bool PlacePlain(const QFont& font, const QString& text, std::vector<PlainGlyph>& glyphs,
                    qreal from, qreal to);

    // The advance of the whole text when it is laid out from the shapes of
    // its characters, as Shape does; nullopt when it has to be shaped whole.
    std::optional<qreal> PlainAdvance(const QFont& font, const QString& text);

    // Of a text laid out from the shapes of its characters, the characters
    // whose glyphs can show between `from` and `to`, and where the first of
    // them starts; nullopt when the text has to be shaped whole. Laid out
    // alone from there, they land where the whole text puts them.
    struct Span {
        qsizetype First = 0;
        qsizetype Count = 0;
        qreal Start = 0;
    };
    std::optional<Span> PlainSpan(const QFont& font, const QString& text, qreal from, qreal to);

    // A UTF-8 text as the plain layout sees it, read straight from its
    // bytes: no QString of the whole text is made. Plain is false when the
    // text has to be shaped whole (or is not valid UTF-8 of the 16-bit
    // range). Of a plain text, every MilestoneGap-th character's byte offset
    // and place are kept, so that the part that shows is found without
    // reading up to it.
    static constexpr std::size_t MilestoneGap = 4096;
    struct Milestone {
        std::size_t Byte = 0;
        qreal X = 0;
    };
    struct PieceMeasure {
        bool Plain = false;
        qreal Advance = 0;
        char16_t First = 0;
        char16_t Last = 0;
        std::vector<Milestone> Milestones;
    };
    PieceMeasure MeasurePiece(const QFont& font, std::string_view text);
    // Whether two plain pieces, one after the other, are laid out as one.
    bool PlainJoin(const QFont& font, const PieceMeasure& left, const PieceMeasure& right);
    // Of a plain piece whose start stands `start` from the line's start,
    // appends to `shown` the characters whose glyphs can show between
    // `from` and `to` (counted from the line's start), as PlainSpan chooses
    // them; `firstX` is set, if still empty, to where the first of them
    // starts.
    void AppendVisible(const QFont& font, std::string_view text, const PieceMeasure& measure,
                       qreal start, qreal from, qreal to, std::string& shown,
                       std::optional<qreal>& firstX);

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
        // Beyond Latin-1, met far more rarely.
        std::unordered_map<char16_t, CharShape> WideChars;
        std::unordered_map<std::uint32_t, PairState> WidePairs;
        std::optional<QRawFont> Own;  // the font itself, without fallbacks
    };

    FontCache& CacheFor(const QFont& font);
    // How far a glyph's ink may reach past its advance: less than the
    // font's size.
    static qreal Overhang(const FontCache& cache);
    // Of a text each of whose characters stands alone in the cache's font.
    Span SpanIn(FontCache& cache, const QString& text, qreal from, qreal to);
    // Gives `add` each character of the text that can show between `from`
    // and `to`, with its shape and where it starts, as the whole text puts
    // it; false at the first character, shown or not, that does not stand
    // alone in the cache's font.
    template <typename Add>
    bool PlaceAlone(FontCache& cache, const QString& text, qreal from, qreal to, Add add);
    // The font's cache when the text can be laid out from it, else null.
    FontCache* PlainCache(const QFont& font, const QString& text);
    const CharShape& Char(FontCache& cache, char16_t code);
    CharShape ShapeAlone(FontCache& cache, char16_t code);
    bool PlainPair(FontCache& cache, char16_t first, char16_t second);
    // Shapes the text as one piece; returns its advance.
    qreal ShapeWhole(const QFont& font, const QString& text, std::vector<ShapedGlyph>& glyphs);
    // Gives the characters of a right-to-left text to its glyphs by where
    // each stands on the line.
    void StandByPlace(const QTextLine& line, const QString& text,
                      std::vector<ShapedGlyph>& glyphs) const;
    int FontIndex(const QRawFont& font);

    std::vector<QRawFont> FFonts;
    std::vector<std::unique_ptr<FontCache>> FCaches;
    FontCache* FLastCache = nullptr;
};
