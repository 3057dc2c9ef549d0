#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <variant>

#include "barcode/Barcode.h"
#include "barcode/SymbolRun.h"
#include "output/page/Document.h"
#include "output/page/PageReplay.h"
#include "tests/output/ReplayedImage.h"
#include "tests/support/RasterCanvas.h"
#include "tests/support/ZxingDecode.h"

namespace {

int Gray(const QImage& image, int x, int y) {
    return image.constScanLine(y)[x];
}

struct SymbolCase {
    TBarcodeType Type;
    const char* Text;
    double Angle;
};

TEST(Replay, UprightSymbolsCoverTheSameDotsAsTheirPolygons) {
    const SymbolCase cases[] = {
        {bcCode128A, "TB00042", 0},  {bcCode128A, "TB00042", 90},
        {bcCode39, "CODE-39", 180},  {bcCodeEAN13, "4006381333931", 270},
        {bcCodePostNet, "12345", 0}, {bcCodePostNet, "12345", 90},
        {bcCodeCodabar, "31415", 0}, {bcCode_2_5_interleaved, "123456", 0},
    };
    for (const SymbolCase& c : cases) {
        TBarcode barcode;
        barcode.setTyp(c.Type);
        barcode.setModul(2);
        barcode.setHeight(60);
        barcode.setText(c.Text);
        barcode.setAngle(c.Angle);
        barcode.setLeft(300);
        barcode.setTop(300);

        RasterCanvas direct(600, 600);
        barcode.PaintBarcode(direct);
        TDocument recorder;
        recorder.BeginDoc();
        barcode.PaintBarcode(recorder.canvas());
        recorder.EndDoc();
        const QImage replayed = Replayed(recorder, 0, 600, 600);

        int differing = 0;
        int ink = 0;
        for (int y = 0; y < 600; ++y) {
            for (int x = 0; x < 600; ++x) {
                differing += Gray(replayed, x, y) != direct.Image().At(x, y);
                ink += Gray(replayed, x, y) == 0;
            }
        }
        EXPECT_EQ(differing, 0) << c.Text << " at " << c.Angle;
        EXPECT_GT(ink, 1000) << c.Text << " at " << c.Angle;
    }
}

TEST(Replay, ATurnedSymbolStillReads) {
    TBarcode barcode;
    barcode.setTyp(bcCode128A);
    barcode.setModul(3);
    barcode.setHeight(120);
    barcode.setText("TURN8");
    barcode.setAngle(8);
    barcode.setLeft(100);
    barcode.setTop(400);
    TDocument recorder;
    recorder.BeginDoc();
    barcode.PaintBarcode(recorder.canvas());
    recorder.EndDoc();
    const auto symbol = DecodeSymbol(ToGray(Replayed(recorder, 0, 600, 600)));
    ASSERT_TRUE(symbol.has_value());
    EXPECT_EQ(symbol->Text, "TURN8");
}

TEST(Replay, RectanglesAndLinesLandOnTheirDots) {
    TDocument recorder;
    recorder.BeginDoc();
    Canvas& canvas = recorder.canvas();
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(12, 11, 18, 14);
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(10, 10, 20, 15);
    canvas.MoveTo(10, 30);
    canvas.LineTo(30, 30);
    canvas.Pen.Style = psDot;
    canvas.MoveTo(10, 40);
    canvas.LineTo(30, 40);
    canvas.MoveTo(40, 10);
    canvas.LineTo(40, 3);
    recorder.EndDoc();
    const QImage image = Replayed(recorder, 0, 60, 60);

    // The frame: outline on both corners, its white brush over the black
    // square drawn before it, nothing beyond.
    EXPECT_EQ(Gray(image, 10, 10), 0);
    EXPECT_EQ(Gray(image, 20, 15), 0);
    EXPECT_EQ(Gray(image, 15, 12), 255);
    EXPECT_EQ(Gray(image, 21, 12), 255);
    EXPECT_EQ(Gray(image, 15, 16), 255);

    std::string solid;
    std::string dotted;
    for (int x = 9; x <= 31; ++x) {
        solid += Gray(image, x, 30) == 0 ? '#' : '.';
        dotted += Gray(image, x, 40) == 0 ? '#' : '.';
    }
    // The end dot is not drawn; a dotted pen marks three dots and skips three.
    EXPECT_EQ(solid, ".####################..");
    EXPECT_EQ(dotted, ".###...###...###...##..");
    std::string upwards;
    for (int y = 2; y <= 11; ++y) upwards += Gray(image, 40, y) == 0 ? '#' : '.';
    EXPECT_EQ(upwards, "..#...###.");
}

TEST(Replay, WhiteOnDotsNothingHasMarkedIsLeftOut) {
    // The page is blank paper: a white fill there would change nothing, so
    // a page that is not blank shows that none was made.
    TDocument recorder;
    recorder.BeginDoc();
    recorder.canvas().Rectangle(10, 10, 20, 15);
    recorder.EndDoc();
    const QImage image = Replayed(recorder, 0, 30, 30, 128);
    EXPECT_EQ(Gray(image, 10, 10), 0);
    EXPECT_EQ(Gray(image, 15, 12), 128);
}

TEST(Replay, TextStandsOnABoxOfTheBrushColour) {
    TDocument recorder;
    recorder.BeginDoc();
    Canvas& canvas = recorder.canvas();
    canvas.Brush.Color = clBlack;
    canvas.Rectangle(0, 0, 199, 99);
    canvas.Brush.Color = clWhite;
    canvas.Font = TFont{"DejaVu Sans", 10, false, clBlack};
    const int width = canvas.TextWidth("Ag");
    const int height = canvas.TextHeight("Ag");
    canvas.TextOut(20, 30, "Ag");
    recorder.EndDoc();
    const QImage image = Replayed(recorder, 0, 200, 100);

    EXPECT_EQ(Gray(image, 20, 30), 255);
    EXPECT_EQ(Gray(image, 20 + width - 1, 30), 255);
    EXPECT_EQ(Gray(image, 20 + width, 30), 0);
    EXPECT_EQ(Gray(image, 19, 30), 0);
    EXPECT_EQ(Gray(image, 20, 30 + height), 0);
    int ink = 0;
    for (int y = 30; y < 30 + height; ++y)
        for (int x = 20; x < 20 + width; ++x) ink += Gray(image, x, y) < 128;
    EXPECT_GT(ink, 20);
}

// Every mark of a page painted in full, white fills included, one upright
// polygon per symbol element: what the page is meant to look like.
QImage PaintedInFull(const RecordedPage& page, int width, int height) {
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const auto colour = [](TColor c) {
        return c == clWhite ? QColor(Qt::white) : QColor(Qt::black);
    };
    const auto dots = [&](int left, int top, int right, int bottom, TColor c) {
        painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), colour(c));
    };
    for (const PageMark& mark : page.Marks) {
        if (const auto* box = std::get_if<RectangleMark>(&mark)) {
            dots(box->Left, box->Top, box->Right, box->Bottom, box->Pen.Color);
            dots(box->Left + 1, box->Top + 1, box->Right - 1, box->Bottom - 1, box->Brush);
        } else if (const auto* symbol = std::get_if<SymbolMark>(&mark)) {
            ForEachElementPolygon(symbol->Run, [&](const std::array<TPoint, 4>& c, TColor fill) {
                dots(c[0].x, c[0].y, c[2].x, c[2].y, fill);
            });
        } else if (const auto* text = std::get_if<TextMark>(&mark)) {
            painter.fillRect(QRect(text->X, text->Y, text->Width, text->Height),
                             colour(text->Background));
            painter.setFont(text->Font);
            painter.setPen(colour(text->Colour));
            painter.drawText(QPointF(text->X, static_cast<qreal>(text->Y) + text->Ascent),
                             text->Text);
        } else {
            ADD_FAILURE() << "mark kind not painted here";
        }
    }
    return image;
}

TEST(Replay, APageLooksAsIfEveryWhiteFillWerePainted) {
    // Labels stacked so that each white frame covers the descenders of the
    // text above it, with white boxes laid over bars, spaces and glyphs.
    TDocument recorder;
    recorder.BeginDoc();
    Canvas& canvas = recorder.canvas();
    canvas.Font = TFont{"DejaVu Sans", 10, false, clBlack};
    const int textHeight = canvas.TextHeight("gjpq");
    int top = 10;
    for (const char* text : {"gjpq TB0042", "\xC3\x85jy TB0043", "Wg_ TB0044"}) {
        canvas.Brush.Color = clWhite;
        canvas.Rectangle(20, top, 380, top + 60 + textHeight);
        TBarcode barcode;
        barcode.setTyp(bcCode128A);
        barcode.setModul(2);
        barcode.setHeight(50);
        barcode.setText("TB0042");
        barcode.setLeft(40);
        barcode.setTop(top + 5);
        barcode.PaintBarcode(canvas);
        canvas.TextOut(40, top + 58, text);
        top += 58 + textHeight - 6;
    }
    canvas.Brush.Color = clWhite;
    canvas.Pen.Color = clWhite;
    canvas.Rectangle(60, 20, 70, 40);
    canvas.Rectangle(45, top - 10, 60, top - 3);
    recorder.EndDoc();

    const QImage expected = PaintedInFull(recorder.Page(0), 400, top + 80);
    const QImage replayed = Replayed(recorder, 0, 400, top + 80);
    int differing = 0;
    int ink = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            differing += Gray(replayed, x, y) != Gray(expected, x, y);
            ink += Gray(expected, x, y) == 0;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(ink, 3000);
}

// Counts the white dots a replay still paints.
class WhiteFills final : public MarkSurface {
public:
    void FillRects(const std::vector<QRectF>& rects, TColor colour) override {
        if (colour == clWhite) Count += static_cast<int>(rects.size());
    }
    void OutlinedPolygon(const QPolygon&, TColor, int, TColor) override {}
    void SlantedLine(TPoint, TPoint, TColor, int, bool, int) override {}
    void Text(const TextMark&) override {}
    int Count = 0;
};

RecordedPage Squares(TColor colour, const std::vector<int>& tops) {
    RecordedPage page;
    const TPen pen{1, colour, psSolid};
    for (const int top : tops)
        page.Marks.emplace_back(RectangleMark{10, top, 20, top + 10, pen, colour});
    return page;
}

TEST(Replay, WhatOnePageKeepsForTheNextLeavesNoInkBehind) {
    // White squares count where black ones lie on their own page, however
    // far above, below or apart; never where a black one lay on the page
    // before.
    const std::vector<int> tops = {70, 0, -5000, 100000, 2000000000};
    ReplayMemory memory;
    for (const int top : tops) {
        RecordedPage page = Squares(clBlack, {top});
        for (const int other : tops) page.Marks.emplace_back(Squares(clWhite, {other}).Marks[0]);
        WhiteFills kept;
        ReplayPage(page, kept, memory);
        WhiteFills fresh;
        ReplayPage(page, fresh);
        EXPECT_GT(kept.Count, 0) << top;
        EXPECT_EQ(kept.Count, fresh.Count) << top;

        WhiteFills next;
        ReplayPage(Squares(clWhite, tops), next, memory);
        EXPECT_EQ(next.Count, 0) << top;
    }
}

}  // namespace
