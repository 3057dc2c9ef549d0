#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <variant>

#include "output/page/Document.h"
#include "output/page/TextInk.h"

namespace {

TextMark Written(const TFont& font, const std::string& text) {
    TDocument recorder;
    recorder.BeginDoc();
    recorder.canvas().Font = font;
    recorder.canvas().TextOut(150, 120, text);
    recorder.EndDoc();
    return std::get<TextMark>(recorder.Page(0).Marks.back());
}

struct InkCase {
    TFont Font;
    const char* Text;
    bool Latin1;
};

TEST(TextInk, HoldsEveryDotTheTextMarks) {
    const InkCase cases[] = {
        {{"DejaVu Sans", 10, false, clBlack}, "TB000042", true},
        {{"DejaVu Sans", 14, true, clBlack}, "Wjgq|\xC3\x85\xC3\xBF\xC3\x89_", true},
        {{"DejaVu Serif", 12, false, clBlack}, "ffi fjord AVAVA", true},
        {{"Nimbus Roman", 16, false, clBlack}, "{[(Qfj)]}", true},
        {{"DejaVu Sans", 10, false, clBlack},
         "\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1 a\xCC\x81",
         false},
    };
    TextInk ink;
    for (const InkCase& c : cases) {
        const TextMark mark = Written(c.Font, c.Text);
        QImage image(600, 400, QImage::Format_Grayscale8);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.setFont(mark.Font);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(mark.X, static_cast<qreal>(mark.Y) + mark.Ascent), mark.Text);
        }
        const QRectF box = ink.Box(mark);
        int marked = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.constScanLine(y)[x] == 255) continue;
                ++marked;
                outside += !box.contains(QRectF(x, y, 1, 1));
            }
        }
        EXPECT_GT(marked, 20) << c.Text;
        EXPECT_EQ(outside, 0) << c.Text;
        // Text of simple characters gets a box near its glyphs, not a
        // whole line height all round.
        EXPECT_EQ(box.height() < 2 * mark.Height, c.Latin1) << c.Text;
    }
}

}  // namespace
