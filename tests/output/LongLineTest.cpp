#include <gtest/gtest.h>

#include <QFontMetrics>
#include <limits>
#include <string>

#include "ReplayedImage.h"
#include "output/page/RecordingCanvas.h"

namespace {

constexpr int PageWidth = 1000;
constexpr int PageHeight = 400;

std::string Repeated(const std::vector<const char*>& cycle, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += cycle[i % cycle.size()];
    return text;
}

const std::string Digits = [] {
    // Counting from 0 with no spaces: no stretch of it repeats.
    std::string text;
    for (int i = 0; text.size() < 30000; ++i) text += std::to_string(i);
    return text;
}();
const std::string Numerals =
    Repeated({"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"}, 12000);

struct LineCase {
    const char* Name;
    std::string Left;
    std::string Code;
    std::string Right;
    bool Cut;  // false: a pair that kerns or a character from a fallback
               // font that its neighbours choose makes it be shaped whole
};

// A line of a code between its decorations, far wider than the page and
// centred on it: what is recorded of it is a page's width or so, measured as
// Qt measures the joined line, and it draws as the whole line does, pixel
// for pixel, wherever the cut falls.
TEST(LongLine, OfADecoratedLineWhatIsKeptDrawsAsTheWholeLine) {
    const LineCase cases[] = {
        {"long left decoration", Digits, "0042", "]", true},
        {"code in sight between two long decorations", Digits, "=0042=", Digits, true},
        {"ideographs", Numerals, "码", "]", true},
        {"long code of ideographs", "<", Numerals, ">", true},
        {"Latin-1 and ideographs", Numerals, " \xC2\xB1 \xC3\x97 ", Digits, true},
        {"a pair that kerns", Digits, "TB0042", "", false},
        {"a bracket from a fallback font", Numerals, "码", "】", false},
    };
    for (const LineCase& c : cases) {
        RecordedPage page;
        RecordingCanvas canvas(254, PageWidth, PageHeight);
        canvas.StartPage(page);
        canvas.Font = TFont{"DejaVu Sans", 8, false, clBlack};
        canvas.Brush.Color = 0x00FFFF;  // a background that shows the box
        const TTextPiece left(c.Left), code(c.Code), right(c.Right);
        const TTextLine line{left, code, right};
        const int width = canvas.LineWidth(line);
        canvas.LineOut(PageWidth / 2 - width / 2, 100, line);
        ASSERT_EQ(page.Marks.size(), 1u) << c.Name;
        const auto& text = std::get<TextMark>(page.Marks[0]);
        const std::string joined = line.Joined();
        EXPECT_EQ(width, QFontMetrics(text.Font).horizontalAdvance(QString::fromStdString(joined)))
            << c.Name;
        if (c.Cut)
            EXPECT_LT(text.Text.size(), 200) << c.Name;
        else
            EXPECT_EQ(text.Text, QString::fromStdString(joined)) << c.Name;
        EXPECT_EQ(Replayed(page, PageWidth, PageHeight),
                  Replayed(WithWholeLine(page, joined), PageWidth, PageHeight))
            << c.Name;
    }
}

// Every copy of a block writes its long line again: each keeps what shows
// of it, and a line that cannot be cut is kept once for all of them.
TEST(LongLine, CopiesOfALongLineDoNotEachKeepTheWholeLine) {
    // A combining mark on every letter: shaped whole, never cut.
    const std::string marked = Repeated({"a\xCC\x81"}, 20000);
    RecordedPage page;
    RecordingCanvas canvas(254, PageWidth, 1500);
    canvas.StartPage(page);
    canvas.Font = TFont{"DejaVu Sans", 8, false, clBlack};
    const TTextPiece none{std::string_view()};
    for (const std::string* text : {&Digits, &Numerals, &marked}) {
        const TTextPiece piece(*text);
        const TTextLine line{piece, none, none};
        for (int copy = 0; copy < 10; ++copy) {
            const int width = canvas.LineWidth(line);
            canvas.LineOut(-width / 3, 40 * copy, line);
        }
    }
    ASSERT_EQ(page.Marks.size(), 30u);
    const QString& firstMarked = std::get<TextMark>(page.Marks[20]).Text;
    EXPECT_EQ(firstMarked.size(), 40000);
    for (std::size_t i = 0; i < page.Marks.size(); ++i) {
        const QString& text = std::get<TextMark>(page.Marks[i]).Text;
        if (i < 20)
            EXPECT_LT(text.size(), 200) << i;
        else
            EXPECT_EQ(text.constData(), firstMarked.constData()) << i;
    }
}

// A change of font measures the same pieces afresh.
TEST(LongLine, APieceIsMeasuredAgainInAnotherFont) {
    RecordedPage page;
    RecordingCanvas canvas(254, PageWidth, PageHeight);
    canvas.StartPage(page);
    const TTextPiece left("<<"), code("TB0042"), right(">>");
    const TTextLine line{left, code, right};
    canvas.Font = TFont{"DejaVu Sans", 8, false, clBlack};
    const int small = canvas.LineWidth(line);
    canvas.Font.Size = 16;
    const int large = canvas.LineWidth(line);
    canvas.Font.Size = 8;
    EXPECT_EQ(canvas.LineWidth(line), small);
    EXPECT_NEAR(large, 2 * small, 2);
    EXPECT_EQ(small, canvas.TextWidth("<<TB0042>>"));
}

}  // namespace

namespace {

// A line wider than the dot plane (here 120,000 letters at 32,767 dots to
// the em) measures at the plane's edge, never as a width that wrapped round,
// plain or shaped whole, and its mark still holds text to draw.
TEST(LongLine, AWidthBeyondTheDotPlaneIsHeldAtItsEdge) {
    for (const char* tail : {"", "\xCC\x81"}) {  // plain, and with a combining mark
        RecordedPage page;
        RecordingCanvas canvas(2400, PageWidth, PageHeight);
        canvas.StartPage(page);
        canvas.Font = TFont{"DejaVu Sans", 1000, false, clBlack};
        const std::string text = std::string(120000, 'W') + tail;
        ASSERT_GT(canvas.TextWidth("W"), 17000) << "the font's W at 32,767 dots to the em";
        EXPECT_EQ(canvas.TextWidth(text), std::numeric_limits<int>::max()) << tail;
        canvas.TextOut(0, 0, text);
        ASSERT_EQ(page.Marks.size(), 1u);
        const auto* mark = std::get_if<TextMark>(&page.Marks[0]);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->Width, std::numeric_limits<int>::max()) << tail;
        EXPECT_FALSE(mark->Text.isEmpty()) << tail;
    }
}

}  // namespace
