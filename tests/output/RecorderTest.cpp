#include <gtest/gtest.h>

#include <QSignalSpy>
#include <limits>

#include "ReplayedImage.h"
#include "barcode/Barcode.h"
#include "output/page/Document.h"
#include "output/page/RecordingCanvas.h"

namespace {

TEST(Document, KeepsOnePageBetweenBeginAndEveryNewPage) {
    TDocument recorder;
    QSignalSpy changed(&recorder, &TDocument::Changed);
    recorder.BeginDoc();
    EXPECT_EQ(recorder.PageCount(), 1);
    recorder.canvas().Rectangle(0, 0, 5, 5);
    recorder.NewPage();
    recorder.NewPage();
    recorder.EndDoc();
    EXPECT_EQ(recorder.PageCount(), 3);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(recorder.Page(0).Marks.size(), 1u);
    EXPECT_TRUE(recorder.Page(2).Marks.empty());
    EXPECT_THROW(recorder.canvas(), std::logic_error);

    recorder.BeginDoc();
    recorder.EndDoc();
    EXPECT_EQ(recorder.PageCount(), 1);
    EXPECT_TRUE(recorder.Page(0).Marks.empty());
}

TEST(Document, EveryPageStartsWithDefaultDrawingSettings) {
    TDocument recorder;
    recorder.BeginDoc();
    recorder.canvas().Pen.Style = psDot;
    recorder.canvas().Font.Size = 30;
    recorder.NewPage();
    EXPECT_EQ(recorder.canvas().Pen, TPen{});
    EXPECT_EQ(recorder.canvas().Font, TFont{});
    recorder.EndDoc();
}

struct FontSizeCase {
    int Points;
    int Resolution;
    int Dots;
};

TEST(Document, FontSizesBecomeDotsAtThePageResolution) {
    const FontSizeCase cases[] = {
        {8, 254, 28}, {8, 600, 67}, {10, 300, 42},
        {0, 254, 1},  {-4, 600, 1}, {std::numeric_limits<int>::max(), 1200, 32767},
    };
    for (const FontSizeCase& c : cases)
        EXPECT_EQ(FontPixelSize(c.Points, c.Resolution), c.Dots)
            << c.Points << " pt at " << c.Resolution << " dpi";
}

TEST(Document, TextIsMeasuredWithTheSmallerResolution) {
    TDocument recorder;
    recorder.setPageMetrics(TPageMetrics{4960, 3508, 600, 254});
    recorder.BeginDoc();
    Canvas& canvas = recorder.canvas();
    canvas.Font = TFont{"DejaVu Sans", 8, false, clBlack};
    const int height = canvas.TextHeight("8");
    const int width = canvas.TextWidth("12345");
    canvas.TextOut(10, 20, "12345");
    recorder.EndDoc();

    const auto& text = std::get<TextMark>(recorder.Page(0).Marks.at(0));
    EXPECT_EQ(text.Font.pixelSize(), 28);
    EXPECT_EQ(text.Width, width);
    EXPECT_EQ(text.Height, height);
    // A line of an 8-point face at 254 dpi: about 28 dots of em, not 67.
    EXPECT_GE(height, 28);
    EXPECT_LE(height, 40);
}

// A line of digits far wider than the page; each digit's advance is a
// fraction of a dot, so a text cut short must start where the whole puts it.
const std::string LongText = [] {
    std::string text;
    for (int i = 0; i < 20000; ++i) text += static_cast<char>('0' + i % 10);
    return text;
}();

// Draws a symbol and a text of one long line, far wider than the page and
// centred on it, with marks wholly off the page around it.
void DrawLongLineAndStrayMarks(TDocument& recorder) {
    recorder.BeginDoc();
    Canvas& canvas = recorder.canvas();
    canvas.Font = TFont{"DejaVu Sans", 8, false, clBlack};
    canvas.Brush.Color = 0x00FFFF;  // yellow
    canvas.TextOut(500 - canvas.TextWidth(LongText) / 2, 520, LongText);
    canvas.Rectangle(1200, 10, 1300, 20);
    canvas.MoveTo(10, -50);
    canvas.LineTo(900, -50);
    canvas.TextOut(-5000, 100, "far to the left");
    TBarcode barcode;
    barcode.setTyp(bcCode128B);
    barcode.setModul(2);
    barcode.setHeight(200);
    barcode.setText(std::string(20000, 'W'));
    barcode.setLeft(500 - barcode.Width() / 2);
    barcode.setTop(300);
    barcode.PaintBarcode(canvas);
    canvas.Rectangle(100, 600, 300, 700);
    recorder.EndDoc();
}

TEST(Document, OnlyWhatReachesThePageIsRecorded) {
    TDocument onPage;
    onPage.setPageMetrics(TPageMetrics{1000, 1500, 254, 254});
    DrawLongLineAndStrayMarks(onPage);
    const auto& marks = onPage.Page(0).Marks;
    ASSERT_EQ(marks.size(), 3u);
    // The digits that can show, a little over a page's width of them.
    const auto& text = std::get<TextMark>(marks[0]);
    EXPECT_GT(text.Text.size(), 1000 / 18);
    EXPECT_LT(text.Text.size(), 1000 / 15 + 6);
    EXPECT_LE(text.X + text.TextX, 0);
    const auto& symbol = std::get<SymbolMark>(marks[1]).Run;
    // About a page's width of elements, from the first that reaches it.
    EXPECT_LE(symbol.Pattern.size(), 1000u / 2 + 2);
    EXPECT_LE(symbol.Left, 0);
    EXPECT_GT(symbol.Left, -12);
    EXPECT_TRUE(std::holds_alternative<RectangleMark>(marks[2]));

    // The page looks as it would with every mark kept.
    TDocument everything;
    everything.setPageMetrics(TPageMetrics{1 << 30, 1 << 30, 254, 254});
    DrawLongLineAndStrayMarks(everything);
    EXPECT_GT(everything.Page(0).Marks.size(), marks.size());
    EXPECT_EQ(Replayed(onPage, 0, 1000, 1500), Replayed(everything, 0, 1000, 1500));
    // Its digits stand where the whole line, painted, puts them.
    EXPECT_EQ(Replayed(onPage, 0, 1000, 1500),
              Replayed(WithWholeLine(onPage.Page(0), LongText), 1000, 1500));
}

}  // namespace
