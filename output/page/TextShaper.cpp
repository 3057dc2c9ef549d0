/*
 * Turns a line of text into placed glyphs, by a cheap way where the text allows it. PlainCache
 * asks whether each character may stand alone and whether neighbours leave each other in place; if
 * so, glyphs, spans and widths come from adding up remembered advances. Otherwise Shape hands the
 * text to ShapeWhole, which lays it out with QTextLayout. ShapeWhole also supplies what is
 * remembered, shaping single characters and pairs when they are first met. That memory belongs to
 * one font's cache, while glyphs name their raw font by an index into FFonts, which the caches
 * share.
 */
#include "output/page/TextShaper.h"

#include <QGlyphRun>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

// A character that no neighbour can move, turn or join: printable Latin-1,
// or beyond it a left-to-right or neutral character that is not a mark, a
// control, a format character or half of a surrogate pair.
bool MayStandAlone(char16_t code) {
    if (code < 0x100) return (code >= 0x20 && code < 0x7F) || code >= 0xA0;
    if (QChar::isSurrogate(code)) return false;
    switch (QChar::category(char32_t{code})) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            break;
    }
    switch (QChar::direction(char32_t{code})) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirWS:
        case QChar::DirON:
            return true;
        // Right-to-left letters, Arabic digits and direction controls end here: their form or
        // place hangs on the text around them.
        default:
            return false;
    }
}

}  // namespace

TextShaper::TextShaper() = default;
TextShaper::~TextShaper() = default;

void TextShaper::Shape(const QFont& font, const QString& text, std::vector<ShapedGlyph>& glyphs) {
    // With infinite bounds neither comparison in PlaceAlone leaves a character out.
    const qreal everywhere = std::numeric_limits<qreal>::infinity();
    Shape(font, text, glyphs, -everywhere, everywhere);
}

void TextShaper::Shape(const QFont& font, const QString& text, std::vector<ShapedGlyph>& glyphs,
                       qreal from, qreal to) {
    glyphs.clear();
    if (text.isEmpty()) return;
    FontCache* cache = PlainCache(font, text);
    if (!cache) {
        // The window is not applied on this path: the glyphs outside from..to come back as well.
        ShapeWhole(font, text, glyphs);
        return;
    }
    PlaceAlone(*cache, text, from, to, [&](const CharShape& shape, qreal x, char16_t code) {
        glyphs.push_back({shape.Font, shape.Glyph, x, 0, {code}});
    });
}

// Tests the characters but not their pairs, so the caller must already know that no neighbours
// kern or join. On false the list is emptied, because PlaceAlone may have added glyphs before it
// met the character that failed.
bool TextShaper::PlacePlain(const QFont& font, const QString& text, std::vector<PlainGlyph>& glyphs,
                            qreal from, qreal to) {
    glyphs.clear();
    const bool alone = PlaceAlone(CacheFor(font), text, from, to,
                                  [&](const CharShape& shape, qreal x, char16_t code) {
                                      glyphs.push_back({shape.Font, shape.Glyph, x, code});
                                  });
    if (!alone) glyphs.clear();
    return alone;
}

template <typename Add>
bool TextShaper::PlaceAlone(FontCache& cache, const QString& text, qreal from, qreal to, Add add) {
    // In one pass, as SpanIn chooses the characters.
    const qreal overhang = Overhang(cache);
    qreal x = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        if (x - overhang > to) break;
        const char16_t code = text[i].unicode();
        const CharShape& shape = Char(cache, code);
        if (!shape.Simple) return false;
        if (x + shape.Advance + overhang >= from) add(shape, x, code);
        x += shape.Advance;
    }
    // Characters past the window are not placed but still tested, so the answer holds for the
    // whole text and does not change with the window.
    for (; i < text.size(); ++i)
        if (!Char(cache, text[i].unicode()).Simple) return false;
    return true;
}

std::optional<TextShaper::Span> TextShaper::PlainSpan(const QFont& font, const QString& text,
                                                      qreal from, qreal to) {
    FontCache* cache = PlainCache(font, text);
    if (!cache) return std::nullopt;
    return SpanIn(*cache, text, from, to);
}

qreal TextShaper::Overhang(const FontCache& cache) {
    // A QFont reports -1 for whichever of the two sizes it was not set by, so the larger is the
    // one in use: a font of 50 pixels gives 51.
    return std::max<qreal>(cache.Font.pixelSize(), cache.Font.pointSizeF()) + 1;
}

TextShaper::Span TextShaper::SpanIn(FontCache& cache, const QString& text, qreal from, qreal to) {
    const qreal overhang = Overhang(cache);
    Span span{text.size(), 0, 0};
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (x - overhang > to) break;
        const qreal advance = Char(cache, text[i].unicode()).Advance;
        // With advances of 10, an overhang of 21 and a window of 100 to 150, the character at 70
        // is the first kept (70 + 10 + 21 = 101) and the one at 170 the last (170 - 21 = 149). The
        // span then has First 7, Count 11 and Start 70.
        if (x + advance + overhang >= from) {
            if (span.Count == 0) {
                span.First = i;
                span.Start = x;
            }
            ++span.Count;
        }
        x += advance;
    }
    // First was set to the text's end; with nothing in the window the span becomes an empty one at
    // the start.
    if (span.Count == 0) span.First = 0;
    return span;
}

// The sum equals the width of the line because PlainCache has found each second character of a
// pair exactly one advance after the first. Empty text gives 0, not nullopt.
std::optional<qreal> TextShaper::PlainAdvance(const QFont& font, const QString& text) {
    FontCache* cache = PlainCache(font, text);
    if (!cache) return std::nullopt;
    qreal advance = 0;
    for (QChar c : text) advance += Char(*cache, c.unicode()).Advance;
    return advance;
}

TextShaper::FontCache* TextShaper::PlainCache(const QFont& font, const QString& text) {
    FontCache& cache = CacheFor(font);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        // Tested before the pair, so that PlainPair compares against two characters whose glyph
        // and advance are filled in. A null return means the text must be shaped whole.
        if (!Char(cache, code).Simple) return nullptr;
        if (i > 0 && !PlainPair(cache, text[i - 1].unicode(), code)) return nullptr;
    }
    return &cache;
}

TextShaper::FontCache& TextShaper::CacheFor(const QFont& font) {
    if (FLastCache && FLastCache->Font.isCopyOf(font)) return *FLastCache;
    // Texts mostly come with copies of the few fonts met first, which are
    // told apart without comparing what the fonts ask for.
    auto found = std::find_if(FCaches.begin(), FCaches.end(),
                              [&](const auto& cache) { return cache->Font.isCopyOf(font); });
    if (found == FCaches.end())
        found = std::find_if(FCaches.begin(), FCaches.end(),
                             [&](const auto& cache) { return cache->Font == font; });
    if (found != FCaches.end()) {
        // The caches are held by pointer, so this address stays good when FCaches grows.
        FLastCache = found->get();
    } else {
        FCaches.push_back(std::make_unique<FontCache>());
        FLastCache = FCaches.back().get();
        FLastCache->Font = font;
    }
    return *FLastCache;
}

const TextShaper::CharShape& TextShaper::Char(FontCache& cache, char16_t code) {
    if (code < 0x100) {
        std::unique_ptr<CharShape>& shape = cache.Chars[code];
        // A character that fails to stand alone is remembered too, with Simple unset, so it is not
        // shaped again each time it turns up.
        if (!shape) shape = std::make_unique<CharShape>(ShapeAlone(cache, code));
        return *shape;
    }
    const auto found = cache.WideChars.find(code);
    if (found != cache.WideChars.end()) return found->second;
    return cache.WideChars.emplace(code, ShapeAlone(cache, code)).first->second;
}

TextShaper::CharShape TextShaper::ShapeAlone(FontCache& cache, char16_t code) {
    CharShape shape;
    if (!MayStandAlone(code)) return shape;
    std::vector<ShapedGlyph> glyphs;
    const qreal advance = ShapeWhole(cache.Font, QString(QChar(code)), glyphs);
    // A character that gives no glyph, several, or one moved off the origin cannot be placed by
    // its advance alone.
    if (glyphs.size() != 1 || glyphs[0].X != 0 || glyphs[0].Y != 0) return shape;
    // A character without a script of its own takes its neighbours' when
    // its font has to be found among the fallbacks, which may then differ:
    // it stands alone only when the font itself has it.
    if (QChar::script(char32_t{code}) <= QChar::Script_Common) {
        if (!cache.Own) cache.Own = QRawFont::fromFont(cache.Font);
        // Looked up after ShapeWhole, which may have appended this very font to FFonts.
        const QRawFont& used = FFonts[static_cast<std::size_t>(glyphs[0].Font)];
        if (used.familyName() != cache.Own->familyName() ||
            used.styleName() != cache.Own->styleName())
            return shape;
    }
    shape.Simple = true;
    shape.Font = glyphs[0].Font;
    shape.Glyph = glyphs[0].Glyph;
    shape.Advance = advance;
    return shape;
}

bool TextShaper::PlainPair(FontCache& cache, char16_t first, char16_t second) {
    // Two Latin-1 codes index a flat table, 'A' before 'V' at 65 * 256 + 86 = 16726; other pairs
    // use both codes as one 32-bit key. The reference stays good through the calls below, since
    // neither Char nor ShapeWhole touches the pair tables.
    PairState& state = first < 0x100 && second < 0x100
                           ? cache.Pairs[first * 256 + second]
                           : cache.WidePairs[(std::uint32_t{first} << 16) | second];
    if (state == PairState::Unknown) {
        std::vector<ShapedGlyph> together;
        const char16_t pair[] = {first, second};
        ShapeWhole(cache.Font, QString(reinterpret_cast<const QChar*>(pair), 2), together);
        const CharShape& a = Char(cache, first);
        const CharShape& b = Char(cache, second);
        // Plain means the pair gives the same two glyphs as its characters alone, the second
        // exactly one advance along. If the first advances 12 and the second lands at 11.25, the
        // pair is kerned and counts as Joined. The comparison is exact on purpose of caution: a
        // tiny difference merely sends the text to ShapeWhole.
        const bool plain =
            together.size() == 2 && together[0].Font == a.Font && together[0].Glyph == a.Glyph &&
            together[0].X == 0 && together[0].Y == 0 && together[1].Font == b.Font &&
            together[1].Glyph == b.Glyph && together[1].X == a.Advance && together[1].Y == 0;
        state = plain ? PairState::Plain : PairState::Joined;
    }
    return state == PairState::Plain;
}

// Fills the list with the glyphs of the laid-out line, each with the characters it stands for, and
// returns the line's natural width, which ShapeAlone keeps as the advance.
qreal TextShaper::ShapeWhole(const QFont& font, const QString& text,
                             std::vector<ShapedGlyph>& glyphs) {
    glyphs.clear();
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // Counted in code points, so that a surrogate pair is one character in the matching below.
    const QList<uint> codePoints = text.toUcs4();
    // Which characters each glyph stands for: a glyph that a character maps
    // to on its own stands for that character, found from where the last
    // one was; a glyph that no character maps to, a ligature, stands for the
    // characters between its neighbours.
    qsizetype next = 0;
    constexpr std::size_t None = static_cast<std::size_t>(-1);
    // The glyph still waiting for its characters. Kept as an index because the list grows while it
    // waits.
    std::size_t joined = None;
    const auto standsFor = [&](std::size_t glyph, qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            glyphs[glyph].Characters.push_back(static_cast<char32_t>(codePoints[k]));
    };
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const int fontIndex = FontIndex(raw);
        // Worked out afresh for each run, since a glyph number means something only within its own
        // font. 0 marks a character without a single glyph there, which is why mapsHere refuses
        // glyph 0.
        std::vector<quint32> own(static_cast<std::size_t>(codePoints.size()));
        for (qsizetype k = 0; k < codePoints.size(); ++k) {
            const auto c = static_cast<char32_t>(codePoints[k]);
            const QList<quint32> mapped = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
            own[static_cast<std::size_t>(k)] = mapped.size() == 1 ? mapped[0] : 0;
        }
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            // Positions count from the line's top left; the baseline lies
            // an ascent below it.
            glyphs.push_back({fontIndex,
                              indexes[i],
                              positions[i].x() - line.x(),
                              positions[i].y() - line.ascent(),
                              {}});
            const auto mapsHere = [&](qsizetype k) {
                return indexes[i] != 0 && own[static_cast<std::size_t>(k)] == indexes[i];
            };
            qsizetype found = next;
            while (found < codePoints.size() && !mapsHere(found)) ++found;
            if (found < codePoints.size()) {
                // Take "office" with a ligature for "ffi": its glyph matches no character and
                // waits with next at 1. The glyph of "c" is then found at 4, so the ligature
                // receives characters 1 to 3 and next moves to 5.
                if (joined != None) standsFor(joined, next, found);
                joined = None;
                standsFor(glyphs.size() - 1, found, found + 1);
                next = found + 1;
                continue;
            }
            // Out of order, as in right-to-left text: any character will do.
            for (qsizetype k = 0; k < codePoints.size(); ++k)
                if (mapsHere(k)) {
                    // next stays where it is, so a match out of order does not disturb the forward
                    // search.
                    standsFor(glyphs.size() - 1, k, k + 1);
                    break;
                }
            // Of several unmatched glyphs before the next match, the first takes the characters
            // and the others stay without.
            if (glyphs.back().Characters.empty() && joined == None) joined = glyphs.size() - 1;
        }
    }
    // A ligature at the end has no later match to close it, so it takes what is left of the text.
    if (joined != None) standsFor(joined, next, codePoints.size());
    // Must come last: it throws away the characters assigned above and shares them out anew by
    // position.
    if (text.isRightToLeft()) StandByPlace(line, text, glyphs);
    return line.naturalTextWidth();
}

void TextShaper::StandByPlace(const QTextLine& line, const QString& text,
                              std::vector<ShapedGlyph>& glyphs) const {
    // Right-to-left glyphs take forms that no character maps to alone, and
    // stand in the opposite order of their characters. Each character goes
    // to the glyph under the middle of its place on the line, in the order
    // of the text; one that falls under no glyph goes to the nearest.
    if (glyphs.empty()) return;
    std::vector<std::pair<qreal, qreal>> spans;
    spans.reserve(glyphs.size());
    for (ShapedGlyph& glyph : glyphs) {
        const QList<QPointF> advance =
            FFonts[static_cast<std::size_t>(glyph.Font)].advancesForGlyphIndexes(
                QList<quint32>{glyph.Glyph});
        const qreal width = advance.isEmpty() ? 0 : advance[0].x();
        // Same zero as the glyph positions, the line's left edge, which is why line.x() is taken
        // off the middle below.
        spans.emplace_back(glyph.X, glyph.X + width);
        glyph.Characters.clear();
    }
    for (qsizetype at = 0; at < text.size();) {
        // The cursor counts UTF-16 units, so a surrogate pair is stepped over as one character of
        // length 2.
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        // The mean of the two cursor places is the middle whichever way the text runs, although in
        // right-to-left text the second lies left of the first.
        const qreal middle =
            (line.cursorToX(static_cast<int>(at)) + line.cursorToX(static_cast<int>(at + length))) /
                2 -
            line.x();
        std::size_t nearest = 0;
        qreal distance = std::numeric_limits<qreal>::infinity();
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const auto [left, right] = spans[i];
            const qreal away = middle < left ? left - middle : middle >= right ? middle - right : 0;
            // With glyphs over 0..10 and 10..16, a middle of 13 is 3 away from the first and 0
            // from the second, which gets the character. On a tie the glyph earlier in the list
            // keeps it.
            if (away < distance) {
                distance = away;
                nearest = i;
            }
        }
        const QString character = text.mid(at, length);
        glyphs[nearest].Characters.push_back(static_cast<char32_t>(character.toUcs4().value(0)));
        at += length;
    }
}

// Indexes are stored in the character caches and compared in PlainPair, so FFonts may be appended
// to but not reordered or thinned out while those caches live.
int TextShaper::FontIndex(const QRawFont& font) {
    const auto found = std::find(FFonts.begin(), FFonts.end(), font);
    if (found != FFonts.end()) return static_cast<int>(found - FFonts.begin());
    FFonts.push_back(font);
    return static_cast<int>(FFonts.size()) - 1;
}
