#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "barcode/Barcode.h"
#include "output/PageRecorder.h"
#include "output/PageReplay.h"
#include "tests/support/RasterCanvas.h"
#include "tests/support/ZxingDecode.h"

namespace {

QImage Replayed(const PageRecorder& recorder, int width, int height, int background = 255) {
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(QColor(background, background, background));
    QPainter painter(&image);
    ReplayPage(recorder.Page(0), painter);
    return image;
}

GrayImage ToGray(const QImage& image) {
    GrayImage gray(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) gray.At(x, y) = image.constScanLine(y)[x];
    return gray;
}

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
        PageRecorder recorder;
        recorder.BeginDoc();
        barcode.PaintBarcode(recorder.canvas());
        recorder.EndDoc();
        const QImage replayed = Replayed(recorder, 600, 600);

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
    PageRecorder recorder;
    recorder.BeginDoc();
    barcode.PaintBarcode(recorder.canvas());
    recorder.EndDoc();
    const auto symbol = DecodeSymbol(ToGray(Replayed(recorder, 600, 600)));
    ASSERT_TRUE(symbol.has_value());
    EXPECT_EQ(symbol->Text, "TURN8");
}

TEST(Replay, RectanglesAndLinesLandOnTheirDots) {
    PageRecorder recorder;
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
    const QImage image = Replayed(recorder, 60, 60);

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
    PageRecorder recorder;
    recorder.BeginDoc();
    recorder.canvas().Rectangle(10, 10, 20, 15);
    recorder.EndDoc();
    const QImage image = Replayed(recorder, 30, 30, 128);
    EXPECT_EQ(Gray(image, 10, 10), 0);
    EXPECT_EQ(Gray(image, 15, 12), 128);
}

TEST(Replay, TextStandsOnABoxOfTheBrushColour) {
    PageRecorder recorder;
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
    const QImage image = Replayed(recorder, 200, 100);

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

}  // namespace
