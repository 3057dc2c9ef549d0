// The drawing rules, proved on a canvas that records every call: which
// columns and rows the elements cover, unrotated and turned, the short bar
// height, the caption, and the caller's settings afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "barcode/Barcode.h"
#include "barcode/SymbolRun.h"

namespace {

struct RecordedPolygon {
    std::array<TPoint, 4> Corners;
    TPen Pen;
    TBrush Brush;
};

struct RecordedText {
    TPoint At;
    std::string Text;
    TPen Pen;
    TBrush Brush;
    TFont Font;
};

class RecordingCanvas : public Canvas {
public:
    std::vector<RecordedPolygon> Polygons;
    std::vector<RecordedText> Texts;
    int OtherMarks = 0;

    void Polygon(const std::array<TPoint, 4>& corners) override {
        Polygons.push_back({corners, Pen, Brush});
    }
    void Rectangle(int, int, int, int) override { ++OtherMarks; }
    void TextOut(int x, int y, const std::string& text) override {
        Texts.push_back({{x, y}, text, Pen, Brush, Font});
    }
    int TextWidth(const std::string& text) override { return static_cast<int>(text.size()); }
    int TextHeight(const std::string&) override { return 1; }

protected:
    void Line(TPoint, TPoint) override { ++OtherMarks; }
};

struct Box {
    int Left, Top, Right, Bottom;
};

Box BoundsOf(const std::array<TPoint, 4>& corners) {
    Box box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const TPoint& p : corners) {
        box.Left = std::min(box.Left, p.x);
        box.Right = std::max(box.Right, p.x);
        box.Top = std::min(box.Top, p.y);
        box.Bottom = std::max(box.Bottom, p.y);
    }
    return box;
}

TBarcode Code39One() {
    TBarcode barcode;
    barcode.setTyp(bcCode39);
    barcode.setText("1");
    barcode.setModul(2);
    barcode.setLeft(100);
    barcode.setTop(200);
    barcode.setHeight(30);
    barcode.setColor(0x00EEDDCC);
    barcode.setColorBar(0x00112233);
    return barcode;
}

// Unrotated, element after element covers the next columns without gap or
// overlap; every one spans Top to Top + Height in its own colour.
TEST(Drawing, UnrotatedElementsTileTheSymbolColumnByColumn) {
    TBarcode barcode = Code39One();
    const std::string pattern = barcode.BuildPattern();
    const int width = barcode.Width();
    RecordingCanvas canvas;
    barcode.PaintBarcode(canvas);

    ASSERT_EQ(canvas.Polygons.size(), pattern.size());
    int nextColumn = 100;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const RecordedPolygon& polygon = canvas.Polygons[i];
        const TElementMetrics element = barcode.ElementMetrics(pattern[i]);
        const std::array<TPoint, 4> expected{{{nextColumn, 200},
                                              {nextColumn, 230},
                                              {nextColumn + element.Width - 1, 230},
                                              {nextColumn + element.Width - 1, 200}}};
        EXPECT_EQ(polygon.Corners, expected) << "element " << i;
        const TColor colour = element.Kind == ekSpace ? 0x00EEDDCC : 0x00112233;
        EXPECT_EQ(polygon.Pen.Color, colour);
        EXPECT_EQ(polygon.Brush.Color, colour);
        EXPECT_EQ(polygon.Pen.Width, 1);
        nextColumn += element.Width;
    }
    EXPECT_EQ(nextColumn, 100 + width);
    EXPECT_EQ(canvas.OtherMarks, 0);
    EXPECT_TRUE(canvas.Texts.empty());
}

// At 90 degrees the elements follow one another upwards from the anchor and
// every one reaches Height to the right.
TEST(Drawing, TurnedNinetyDegreesTheSymbolRunsUpwards) {
    TBarcode barcode = Code39One();
    barcode.setAngle(90);
    const std::string pattern = barcode.BuildPattern();
    const int width = barcode.Width();
    RecordingCanvas canvas;
    barcode.PaintBarcode(canvas);

    ASSERT_EQ(canvas.Polygons.size(), pattern.size());
    int nextRow = 200;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const Box box = BoundsOf(canvas.Polygons[i].Corners);
        const int elementWidth = barcode.ElementMetrics(pattern[i]).Width;
        EXPECT_EQ(box.Left, 100) << "element " << i;
        EXPECT_EQ(box.Right, 130) << "element " << i;
        EXPECT_EQ(box.Bottom, nextRow) << "element " << i;
        EXPECT_EQ(box.Top, nextRow - elementWidth + 1) << "element " << i;
        nextRow -= elementWidth;
    }
    EXPECT_EQ(nextRow, 200 - width);
}

TEST(Drawing, OtherAnglesTurnCounterClockwiseAboutTheAnchor) {
    struct Row {
        double Angle;
        TPoint FarCorner;  // where the frame point (Width - 1, Height) lands
    };
    TBarcode probe = Code39One();
    const int w = probe.Width() - 1;
    const Row rows[] = {
        {180, {100 - w, 200 - 30}}, {270, {100 - 30, 200 + w}}, {-90, {100 - 30, 200 + w}}};
    for (const Row& row : rows) {
        TBarcode barcode = Code39One();
        barcode.setAngle(row.Angle);
        RecordingCanvas canvas;
        barcode.PaintBarcode(canvas);
        EXPECT_EQ(canvas.Polygons.back().Corners[2], row.FarCorner) << row.Angle;
        EXPECT_EQ(canvas.Polygons.front().Corners[0], (TPoint{100, 200})) << row.Angle;
    }
}

TEST(Drawing, ShortBarsHangFromTheTopAtTwoFifthsOfTheHeight) {
    struct Row {
        int Height;
        int ShortHeight;
    };
    for (const Row row : {Row{50, 20}, Row{7, 2}, Row{1, 0}, Row{-10, -4}}) {
        TBarcode barcode;
        barcode.setTyp(bcCodePostNet);
        barcode.setText("1");
        barcode.setTop(10);
        barcode.setHeight(row.Height);
        const std::string pattern = barcode.BuildPattern();
        RecordingCanvas canvas;
        barcode.PaintBarcode(canvas);
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const Box box = BoundsOf(canvas.Polygons[i].Corners);
            const bool isShort = barcode.ElementMetrics(pattern[i]).Kind == ekShortBar;
            const int height = isShort ? row.ShortHeight : row.Height;
            EXPECT_EQ(box.Top, std::min(10, 10 + height)) << row.Height << " element " << i;
            EXPECT_EQ(box.Bottom, std::max(10, 10 + height)) << row.Height << " element " << i;
        }
    }
}

TEST(Drawing, CaptionWritesTextAndTypeNameAndSettingsComeBack) {
    TBarcode barcode;
    barcode.setTyp(bcCode128C);
    barcode.setText("123");
    barcode.setLeft(40);
    barcode.setTop(60);
    barcode.setHeight(20);
    barcode.setShowText(true);
    RecordingCanvas canvas;
    const TPen pen{3, 0x000000FF, psDot};
    const TBrush brush{0x0000FF00};
    const TFont font{"WenQuanYi Micro Hei", 11, true, 0x00FF0000};
    canvas.Pen = pen;
    canvas.Brush = brush;
    canvas.Font = font;
    barcode.PaintBarcode(canvas);

    ASSERT_EQ(canvas.Texts.size(), 2u);
    // The padded text, as the build left it.
    EXPECT_EQ(canvas.Texts[0].At, (TPoint{40, 60}));
    EXPECT_EQ(canvas.Texts[0].Text, "0123");
    EXPECT_EQ(canvas.Texts[1].At, (TPoint{40, 74}));
    EXPECT_EQ(canvas.Texts[1].Text, "Code128C");
    for (const RecordedText& text : canvas.Texts) {
        EXPECT_EQ(text.Font.Size, 4);
        EXPECT_EQ(text.Font.Name, font.Name);
        EXPECT_EQ(text.Font.Color, font.Color);
        EXPECT_EQ(text.Pen.Color, clBlack);
        EXPECT_EQ(text.Brush.Color, clWhite);
    }
    EXPECT_EQ(canvas.Pen, pen);
    EXPECT_EQ(canvas.Brush, brush);
    EXPECT_EQ(canvas.Font, font);
}

TEST(Drawing, AFailedBuildDrawsNothingAndTouchesNoSetting) {
    struct Row {
        const char* Name;
        TBarcodeType Typ;
        std::string Text;
        double Angle;
        int Left;
        std::string Message;
    };
    const Row rows[] = {
        {"bad type", static_cast<TBarcodeType>(25), "1", 0, 0, "TBarcode: wrong BarcodeType"},
        {"bad libzint data", bcCodeQR, "\xFF", 0, 0,
         "TBarcode:QR Code Error 245: Invalid UTF-8 in input data"},
        // Square modules on the dot grid are drawn upright only.
        {"turned matrix", bcCodeQR, "A", 90, 0, "TBarcode: Angle out of range"},
        {"matrix beyond the int plane", bcCodeQR, "A", 0, INT_MAX - 10,
         "TBarcode: Barcode out of range"},
        {"bad data", bcCode93, "abc", 0, 0, "TBarcode:Code93 bad Data <abc>"},
        {"NaN angle", bcCode39, "A", std::nan(""), 0, "TBarcode: Angle out of range"},
        {"infinite angle", bcCode39, "A", INFINITY, 0, "TBarcode: Angle out of range"},
        {"beyond the int plane", bcCode39, "A", 0, INT_MAX - 10, "TBarcode: Barcode out of range"},
    };
    for (const Row& row : rows) {
        TBarcode barcode;
        barcode.setTyp(row.Typ);
        barcode.setText(row.Text);
        barcode.setAngle(row.Angle);
        barcode.setLeft(row.Left);
        barcode.setShowText(true);
        RecordingCanvas canvas;
        canvas.Pen.Width = 5;
        canvas.Font.Size = 12;
        try {
            barcode.PaintBarcode(canvas);
            ADD_FAILURE() << row.Name << ": drawn";
        } catch (const EBarcodeError& error) {
            EXPECT_EQ(error.what(), row.Message) << row.Name;
        }
        EXPECT_TRUE(canvas.Polygons.empty()) << row.Name;
        EXPECT_TRUE(canvas.Texts.empty()) << row.Name;
        EXPECT_EQ(canvas.Pen.Width, 5) << row.Name;
        EXPECT_EQ(canvas.Font.Size, 12) << row.Name;
    }
}

// A recorder keeps a symbol as its run and replays it later; the replay must
// give exactly the polygons the default painter draws.
TEST(Drawing, ReplayingTheRunGivesThePaintedPolygons) {
    class KeepingCanvas : public RecordingCanvas {
    public:
        std::vector<TSymbolRun> Runs;
        void PaintSymbol(const TSymbolRun& run) override { Runs.push_back(run); }
    };
    for (double angle : {0.0, 30.0, 90.0}) {
        TBarcode barcode = Code39One();
        barcode.setAngle(angle);
        RecordingCanvas painted;
        barcode.PaintBarcode(painted);
        KeepingCanvas kept;
        barcode.PaintBarcode(kept);
        ASSERT_EQ(kept.Runs.size(), 1u);
        std::vector<std::array<TPoint, 4>> replayed;
        ForEachElementPolygon(
            kept.Runs[0], [&](const std::array<TPoint, 4>& corners, TColor colour) {
                replayed.push_back(corners);
                EXPECT_EQ(colour, painted.Polygons[replayed.size() - 1].Brush.Color);
            });
        ASSERT_EQ(replayed.size(), painted.Polygons.size()) << angle;
        for (std::size_t i = 0; i < replayed.size(); ++i) {
            EXPECT_EQ(replayed[i], painted.Polygons[i].Corners) << angle << " element " << i;
        }
    }
}

// The pattern kept between the copies of a block is lent to the canvas while
// it paints; every later copy, also after a canvas that failed, gets it whole.
TEST(Drawing, EveryCopyGetsTheWholePatternAlsoAfterAFailedPaint) {
    class KeepingCanvas : public RecordingCanvas {
    public:
        std::vector<std::string> Patterns;
        bool Fail = false;
        void PaintSymbol(const TSymbolRun& run) override {
            Patterns.push_back(run.Pattern);
            if (Fail) throw std::runtime_error("canvas failed");
        }
    };
    TBarcode barcode = Code39One();
    barcode.setText("CODE39");
    const int width = barcode.Width();
    KeepingCanvas canvas;
    barcode.PaintBarcode(canvas);
    canvas.Fail = true;
    EXPECT_THROW(barcode.PaintBarcode(canvas), std::runtime_error);
    canvas.Fail = false;
    barcode.PaintBarcode(canvas);
    EXPECT_EQ(barcode.Width(), width);
    ASSERT_EQ(canvas.Patterns.size(), 3u);
    EXPECT_FALSE(canvas.Patterns[0].empty());
    EXPECT_EQ(canvas.Patterns[1], canvas.Patterns[0]);
    EXPECT_EQ(canvas.Patterns[2], canvas.Patterns[0]);
}

}  // namespace
