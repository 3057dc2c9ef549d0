#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QTextLayout>

#include "output/page/TextShaper.h"

namespace {

struct Expected {
    QRawFont Font;
    quint32 Glyph;
    QPointF Position;
};

// The glyphs as Qt lays the whole text out, positions from the baseline's
// start.
std::vector<Expected> LaidOut(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<Expected> glyphs;
    for (const QGlyphRun& run : line.glyphRuns())
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            glyphs.push_back({run.rawFont(), run.glyphIndexes()[i],
                              run.positions()[i] - QPointF(line.x(), line.ascent())});
    return glyphs;
}

QFont PageFont(const char* family, int pixels, bool bold) {
    QFont font{QString::fromUtf8(family)};
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TEST(TextShaper, GivesTheGlyphsAndPlacesOfAWholeLayout) {
    const char* texts[] = {"TB000042",
                           "AVATAR To. Wy",
                           "office fluff",
                           "<12345>",
                           "1111 2222",
                           "a  b\xC2\xA0"
                           "c",
                           "\xC3\x85ngstr\xC3\xB6m",
                           "条形码ABC",
                           "a\xCC\x81"
                           "e",
                           "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"};
    const QFont fonts[] = {PageFont("Arial", 28, false), PageFont("DejaVu Sans", 35, false),
                           PageFont("DejaVu Serif", 42, true),
                           PageFont("WenQuanYi Micro Hei", 28, true)};
    TextShaper shaper;
    std::vector<ShapedGlyph> glyphs;
    // Twice: the second round is laid out from what the first has learnt.
    for (int round = 0; round < 2; ++round) {
        for (const QFont& font : fonts) {
            for (const char* text : texts) {
                const QString qtext = QString::fromUtf8(text);
                shaper.Shape(font, qtext, glyphs);
                const std::vector<Expected> expected = LaidOut(font, qtext);
                ASSERT_EQ(glyphs.size(), expected.size())
                    << text << " in " << font.family().toStdString();
                for (std::size_t i = 0; i < glyphs.size(); ++i) {
                    EXPECT_TRUE(shaper.Font(glyphs[i].Font) == expected[i].Font) << text;
                    EXPECT_EQ(glyphs[i].Glyph, expected[i].Glyph) << text;
                    EXPECT_EQ(glyphs[i].X, expected[i].Position.x()) << text << " glyph " << i;
                    EXPECT_EQ(glyphs[i].Y, expected[i].Position.y()) << text << " glyph " << i;
                }
            }
        }
    }
}

TEST(TextShaper, APlainAdvanceIsTheWidthQtMeasures) {
    const char* texts[] = {"TB000042", "<0123456789>",           "AVATAR To. Wy",
                           "office",   "\xC3\x85ngstr\xC3\xB6m", "条形码",
                           "x"};
    const QFont fonts[] = {PageFont("Arial", 28, false), PageFont("DejaVu Sans", 35, true),
                           PageFont("DejaVu Serif", 17, false)};
    TextShaper shaper;
    int plain = 0;
    for (const QFont& font : fonts) {
        const QFontMetrics metrics(font);
        for (const char* text : texts) {
            const QString qtext = QString::fromUtf8(text);
            const std::optional<qreal> advance = shaper.PlainAdvance(font, qtext);
            if (!advance) continue;
            ++plain;
            EXPECT_EQ(qRound(*advance), metrics.horizontalAdvance(qtext)) << text;
        }
    }
    // Digits, capitals and accented letters of these fonts neither kern nor
    // join; CJK text is always shaped whole.
    EXPECT_GE(plain, 9);
    EXPECT_FALSE(shaper.PlainAdvance(fonts[0], QString::fromUtf8("条形码")).has_value());
}

TEST(TextShaper, EachGlyphKnowsItsCharacter) {
    TextShaper shaper;
    std::vector<ShapedGlyph> glyphs;
    shaper.Shape(PageFont("DejaVu Sans", 30, false), QString::fromUtf8("Ab 9\xC3\xA9中"), glyphs);
    std::u32string characters;
    for (const ShapedGlyph& glyph : glyphs) characters += glyph.Characters;
    EXPECT_EQ(characters, U"Ab 9\u00E9\u4E2D");
    // The CJK character comes from a fallback font.
    EXPECT_NE(glyphs.back().Font, glyphs.front().Font);
    EXPECT_EQ(shaper.FontCount(), 2);
}

TEST(TextShaper, AnEmptyTextHasNoGlyphs) {
    TextShaper shaper;
    std::vector<ShapedGlyph> glyphs{ShapedGlyph{}};
    shaper.Shape(PageFont("DejaVu Sans", 30, false), QString(), glyphs);
    EXPECT_TRUE(glyphs.empty());
}

// A text far wider than the page is given only where it can show, each glyph
// where the whole text puts it.
TEST(TextShaper, OfAVeryWideTextOnlyTheGlyphsInSightAreGiven) {
    const QFont font = PageFont("DejaVu Sans", 28, false);
    const QString text = QStringLiteral("0123456789").repeated(2000);
    TextShaper shaper;
    std::vector<ShapedGlyph> whole;
    shaper.Shape(font, text, whole);
    ASSERT_EQ(whole.size(), static_cast<std::size_t>(text.size()));

    const qreal from = 100000;
    const qreal to = 101000;
    std::vector<ShapedGlyph> inSight;
    shaper.Shape(font, text, inSight, from, to);
    ASSERT_FALSE(inSight.empty());
    EXPECT_LT(inSight.size(), 200u);
    std::size_t first = 0;
    while (whole[first].X != inSight.front().X) ++first;
    for (std::size_t i = 0; i < inSight.size(); ++i) {
        EXPECT_EQ(inSight[i].Glyph, whole[first + i].Glyph) << i;
        EXPECT_EQ(inSight[i].X, whole[first + i].X) << i;
    }
    // Nothing that reaches the range is missing.
    EXPECT_LT(inSight.front().X, from);
    EXPECT_GT(inSight.back().X, to);
}

}  // namespace
