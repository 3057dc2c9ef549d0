#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <cmath>

#include "output/page/RecordingCanvas.h"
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
    const char* texts[] = {"TB000042", "AVATAR To. Wy", "office fluff", "<12345>", "1111 2222",
                           "a  b\xC2\xA0"
                           "c",
                           "\xC3\x85ngstr\xC3\xB6m", "条形码ABC", "一二三 四五六七八九〇",
                           // Neighbours without a script of their own, from a
                           // fallback font: a blank between them changes nothing.
                           "码 ，１２",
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
    // Digits, capitals, accented letters and ideographs of these fonts
    // neither kern nor join.
    EXPECT_GE(plain, 12);
    EXPECT_TRUE(shaper.PlainAdvance(fonts[0], QString::fromUtf8("条形码")).has_value());
    // A combining mark or right-to-left letters always take a whole shaping.
    EXPECT_FALSE(shaper.PlainAdvance(fonts[0], QString::fromUtf8("a\xCC\x81")).has_value());
    EXPECT_FALSE(shaper.PlainAdvance(fonts[0], QString::fromUtf8("\xD7\x90\xD7\x91")).has_value());
}

// UTF-8 read straight from its bytes measures and cuts as the text made a
// QString does, also where the part that shows lies far inside it.
TEST(TextShaper, AUtf8PieceIsMeasuredAndCutAsItsQString) {
    const std::string digits = [] {
        std::string text;
        for (int i = 0; text.size() < 30000; ++i) text += std::to_string(i);
        return text;
    }();
    std::string chinese;
    for (int i = 0; i < 9000; ++i) chinese += i % 3 ? "条" : "码 ";
    const std::string texts[] = {digits, chinese, "\xC3\xA9t\xC3\xA9 \xC2\xB1", "", "0042"};
    const QFont font = PageFont("DejaVu Sans", 28, false);
    TextShaper shaper;
    for (const std::string& text : texts) {
        const QString qtext = QString::fromStdString(text);
        const TextShaper::PieceMeasure measure = shaper.MeasurePiece(font, text);
        const std::optional<qreal> advance = shaper.PlainAdvance(font, qtext);
        ASSERT_TRUE(measure.Plain) << text.substr(0, 20);
        ASSERT_TRUE(advance.has_value());
        EXPECT_EQ(measure.Advance, *advance);
        for (const qreal from : {-500.0, 0.0, 1000.0, *advance / 2, *advance - 300}) {
            const auto span = shaper.PlainSpan(font, qtext, from, from + 1000);
            ASSERT_TRUE(span.has_value());
            std::string shown;
            std::optional<qreal> firstX;
            shaper.AppendVisible(font, text, measure, 0, from, from + 1000, shown, firstX);
            EXPECT_EQ(QString::fromStdString(shown), qtext.mid(span->First, span->Count)) << from;
            if (span->Count > 0) {
                EXPECT_EQ(firstX.value_or(-1), span->Start) << from;
            }
        }
    }
    // Bytes that are not UTF-8 of the 16-bit range, and pairs that kern, are
    // left to a whole shaping.
    for (const char* bad :
         {"ab\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF0\x9F\x98\x80", "a\xCC\x81", "TB0042"})
        EXPECT_FALSE(shaper.MeasurePiece(font, bad).Plain) << bad;
}

// Whether Qt, laying the whole text out, makes other than one glyph a
// character or moves one off the running sum of the characters' own
// advances.
bool KernsOrJoins(const QFont& font, const QString& text) {
    const std::vector<Expected> whole = LaidOut(font, text);
    if (whole.size() != static_cast<std::size_t>(text.size())) return true;
    const QFontMetricsF metrics(font);
    qreal x = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (std::abs(whole[static_cast<std::size_t>(i)].Position.x() - x) > 0.01) return true;
        x += metrics.horizontalAdvance(text[i]);
    }
    return false;
}

// Right to left or with a combining mark, a text is never laid out from
// its characters alone.
enum class Recorded { Plain, KernsOrJoins, RightToLeftOrMarked };

struct RecordedCase {
    const char* Font;
    const char* Text;
    Recorded Expect;
};

// The recorder marks a text it laid out from its characters' own shapes;
// another shaper of the same font, trusting the mark, gives the very glyphs
// and places it gives finding that out for itself, also of a line cut to
// what shows on the page. A text that kerns, joins or runs right to left is
// not marked.
TEST(TextShaper, ATextRecordedPlainShapesAsIfFoundPlainAgain) {
    const std::string longDigits = QStringLiteral("0123456789").repeated(300).toStdString();
    const RecordedCase cases[] = {
        {"DejaVu Sans", "0123456789", Recorded::Plain},
        {"DejaVu Sans", longDigits.c_str(), Recorded::Plain},
        {"DejaVu Serif", "<0042> 17", Recorded::Plain},
        // Ideographs from a fallback font, alone and in a mixed caption.
        {"DejaVu Sans", "条形码", Recorded::Plain},
        {"DejaVu Sans", "条形码AB-123", Recorded::Plain},
        {"DejaVu Sans", "编号 12345", Recorded::Plain},
        {"WenQuanYi Micro Hei", "Lot 7 批号", Recorded::Plain},
        {"DejaVu Sans", "AV", Recorded::KernsOrJoins},
        {"DejaVu Sans", "To", Recorded::KernsOrJoins},
        {"DejaVu Serif", "AVATAR To. Wy", Recorded::KernsOrJoins},
        {"DejaVu Sans", "fi", Recorded::KernsOrJoins},
        {"DejaVu Sans", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", Recorded::RightToLeftOrMarked},
        {"DejaVu Sans", "a\xCC\x81", Recorded::RightToLeftOrMarked},
    };
    constexpr int PageWidth = 1000;
    for (const RecordedCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text).substr(0, 20) + " in " + c.Font);
        RecordedPage page;
        RecordingCanvas canvas(254, PageWidth, 1500);
        canvas.StartPage(page);
        canvas.Font = TFont{c.Font, 8, false, clBlack};
        // A third of the line left of the page: a long one is cut on both
        // sides.
        canvas.TextOut(10 - canvas.TextWidth(c.Text) / 3, 100, c.Text);
        ASSERT_EQ(page.Marks.size(), 1u);
        const auto& mark = std::get<TextMark>(page.Marks[0]);
        if (c.Expect != Recorded::Plain) {
            // Of these fonts, as Qt itself lays them out.
            if (c.Expect == Recorded::KernsOrJoins) {
                ASSERT_TRUE(KernsOrJoins(mark.Font, mark.Text));
            }
            EXPECT_FALSE(mark.Plain);
            continue;
        }
        ASSERT_TRUE(mark.Plain);
        const qreal start = mark.X + mark.TextX;
        TextShaper trusting;
        TextShaper finding;
        std::vector<TextShaper::PlainGlyph> trusted;
        std::vector<ShapedGlyph> found;
        ASSERT_TRUE(trusting.PlacePlain(mark.Font, mark.Text, trusted, -start, PageWidth - start));
        finding.Shape(mark.Font, mark.Text, found, -start, PageWidth - start);
        ASSERT_FALSE(found.empty());
        ASSERT_EQ(trusted.size(), found.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_TRUE(trusting.Font(trusted[i].Font) == finding.Font(found[i].Font)) << i;
            EXPECT_EQ(trusted[i].Glyph, found[i].Glyph) << i;
            EXPECT_EQ(trusted[i].X, found[i].X) << i;
            EXPECT_EQ(0, found[i].Y) << i;
            EXPECT_EQ(std::u32string(1, trusted[i].Character), found[i].Characters) << i;
        }
    }
}

// Said to be plain, a text whose characters cannot stand alone is not laid
// out from them, and is still shaped whole.
TEST(TextShaper, ATextWronglySaidPlainIsShapedWholeIfItsCharactersCannotStandAlone) {
    const QFont font = PageFont("DejaVu Sans", 30, false);
    for (const char* text : {"\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85", "a\xCC\x81"}) {
        const QString qtext = QString::fromUtf8(text);
        TextShaper shaper;
        std::vector<TextShaper::PlainGlyph> plain;
        EXPECT_FALSE(shaper.PlacePlain(font, qtext, plain, -1e9, 1e9)) << text;
        EXPECT_TRUE(plain.empty()) << text;
        std::vector<ShapedGlyph> glyphs;
        shaper.Shape(font, qtext, glyphs, -1e9, 1e9);
        const std::vector<Expected> expected = LaidOut(font, qtext);
        ASSERT_EQ(glyphs.size(), expected.size()) << text;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            EXPECT_EQ(glyphs[i].Glyph, expected[i].Glyph) << text;
            EXPECT_EQ(glyphs[i].X, expected[i].Position.x()) << text;
        }
    }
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
