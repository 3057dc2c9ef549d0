#include <QImage>
#include <QScrollBar>
#include <QTest>

#include "app/window/PreviewBox.h"
#include "layout/LabelSheets.h"
#include "output/page/Document.h"

// The preview shows the whole sheet: the paper, the page where the printer
// puts it, the margins it cannot print on, and the sheet's labels.

namespace {

// A4 at 300 dpi on a printer that keeps 12.7 mm off the left and 8.47 mm
// off the top edge.
TPageMetrics A4Printer() {
    TPageMetrics metrics;
    metrics.ResolutionX = metrics.ResolutionY = 300;
    metrics.PaperWidth = 2480;
    metrics.PaperHeight = 3508;
    metrics.PrintableLeft = 150;
    metrics.PrintableTop = 100;
    metrics.PageWidth = 2180;
    metrics.PageHeight = 3308;
    return metrics;
}

// Two by two labels of 80 × 120 mm, 20 mm from the left and 25 mm from the
// top, 90 mm and 130 mm apart.
TLabelSheet LargeLabels(bool round) {
    TLabelSheet sheet;
    sheet.Name = "test";
    sheet.Paper = "A4";
    sheet.PaperWidth = 210'000'000;
    sheet.PaperHeight = 297'000'000;
    sheet.Cols = sheet.Rows = 2;
    sheet.Width = 80'000'000;
    sheet.Height = round ? 80'000'000 : 120'000'000;
    sheet.Left = 20'000'000;
    sheet.Top = 25'000'000;
    sheet.PitchX = 90'000'000;
    sheet.PitchY = 130'000'000;
    sheet.Round = round;
    return sheet;
}

bool IsOutline(QRgb pixel) {
    return qBlue(pixel) > qRed(pixel) + 60;
}

// Whether an outline passes within a pixel of the point.
bool OutlineNear(const QImage& image, QPointF point) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (IsOutline(image.pixel(qRound(point.x()) + dx, qRound(point.y()) + dy))) return true;
    return false;
}

struct TShownSheet {
    TDocument Document;
    TPreviewBox Preview{Document};

    explicit TShownSheet(const TPageMetrics& metrics) {
        Document.setPageMetrics(metrics);
        Document.BeginDoc();
        Document.EndDoc();
        Preview.resize(400, 580);
        Preview.show();
    }
    QImage Shown() { return Preview.viewport()->grab().toImage(); }
    // A point given in millimetres from the paper's top left corner.
    QPointF OnPaper(double x, double y) const {
        const QRect paper = Preview.PaperRect();
        const double perMm = paper.width() / 210.0;
        return {paper.x() + x * perMm, paper.y() + y * perMm};
    }
};

}  // namespace

class SheetPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void ThePageLiesOnThePaperAtItsOffset();
    void TheMarginsAreShaded();
    void TheLabelsAreOutlined();
    void ARoundLabelIsOutlinedAsItsCircle();
    void WithoutAKnownPaperThePageIsTheSheet();
};

void SheetPreviewTest::ThePageLiesOnThePaperAtItsOffset() {
    TShownSheet shown(A4Printer());
    const auto check = [&] {
        const QRect paper = shown.Preview.PaperRect();
        const QRect page = shown.Preview.PageRect();
        const double scale = paper.width() / 2480.0;
        QVERIFY(qAbs(paper.height() - 3508 * scale) <= 1);
        QVERIFY(qAbs(page.left() - paper.left() - 150 * scale) <= 1);
        QVERIFY(qAbs(page.top() - paper.top() - 100 * scale) <= 1);
        QVERIFY(qAbs(page.width() - 2180 * scale) <= 1);
        QVERIFY(qAbs(page.height() - 3308 * scale) <= 1);
    };
    // Fitted, the whole paper is in view.
    QVERIFY(shown.Preview.viewport()->rect().contains(shown.Preview.PaperRect()));
    check();
    QTest::mouseClick(shown.Preview.viewport(), Qt::LeftButton, {}, QPoint(200, 290));
    QVERIFY(shown.Preview.Zoomed());
    QVERIFY(shown.Preview.PaperRect().width() > 1000);
    check();
    // Zoomed out again, the paper fits without scroll bars.
    QTest::mouseClick(shown.Preview.viewport(), Qt::LeftButton, {}, QPoint(200, 290));
    QVERIFY(!shown.Preview.Zoomed());
    QVERIFY(shown.Preview.viewport()->rect().contains(shown.Preview.PaperRect()));
    QVERIFY(!shown.Preview.verticalScrollBar()->isVisible());
    check();
}

void SheetPreviewTest::TheMarginsAreShaded() {
    TShownSheet shown(A4Printer());
    const QImage image = shown.Shown();
    const QRect paper = shown.Preview.PaperRect();
    const QRect page = shown.Preview.PageRect();
    const QRgb background = image.pixel(2, 2);
    const QRgb margin = image.pixel(paper.left() + 4, paper.center().y());
    const QRgb printable = image.pixel(page.center());
    QCOMPARE(printable, qRgb(255, 255, 255));
    QVERIFY(margin != printable && margin != background);
    // The top and the right margin too, and nothing of the page beyond it.
    QCOMPARE(image.pixel(paper.center().x(), paper.top() + 4), margin);
    QCOMPARE(image.pixel(paper.right() - 1, paper.center().y()), margin);
    QCOMPARE(image.pixel(page.left() + 2, page.top() + 2), printable);
}

void SheetPreviewTest::TheLabelsAreOutlined() {
    TShownSheet shown(A4Printer());
    const TLabelSheet sheet = LargeLabels(false);
    shown.Preview.SetOutlines(LabelOutlines(sheet, shown.Document.PageMetrics()));
    const QImage image = shown.Shown();
    // Every edge of the labels of the second column and row, including the
    // left edge of the first column, which lies in the unprintable margin.
    QVERIFY(OutlineNear(image, shown.OnPaper(20, 80)));
    QVERIFY(OutlineNear(image, shown.OnPaper(100, 80)));
    QVERIFY(OutlineNear(image, shown.OnPaper(110, 220)));
    QVERIFY(OutlineNear(image, shown.OnPaper(190, 220)));
    QVERIFY(OutlineNear(image, shown.OnPaper(150, 25)));
    QVERIFY(OutlineNear(image, shown.OnPaper(150, 275)));
    // Nothing between them or inside a label.
    QVERIFY(!OutlineNear(image, shown.OnPaper(105, 80)));
    QVERIFY(!OutlineNear(image, shown.OnPaper(60, 80)));
    QVERIFY(!OutlineNear(image, shown.OnPaper(60, 150)));

    shown.Preview.SetOutlines({});
    QVERIFY(!OutlineNear(shown.Shown(), shown.OnPaper(100, 80)));
}

void SheetPreviewTest::ARoundLabelIsOutlinedAsItsCircle() {
    TShownSheet shown(A4Printer());
    shown.Preview.SetOutlines(LabelOutlines(LargeLabels(true), shown.Document.PageMetrics()));
    const QImage image = shown.Shown();
    // The circle of 80 mm centred at 60 mm, 65 mm touches its square at the
    // middle of each side, and leaves the corners.
    QVERIFY(OutlineNear(image, shown.OnPaper(20, 65)));
    QVERIFY(OutlineNear(image, shown.OnPaper(60, 25)));
    QVERIFY(OutlineNear(image, shown.OnPaper(100, 65)));
    QVERIFY(!OutlineNear(image, shown.OnPaper(21, 26)));
    QVERIFY(!OutlineNear(image, shown.OnPaper(99, 104)));
}

void SheetPreviewTest::WithoutAKnownPaperThePageIsTheSheet() {
    TPageMetrics metrics;  // the no-printer page: no paper around it
    TShownSheet shown(metrics);
    QCOMPARE(shown.Preview.PageRect(), shown.Preview.PaperRect());
    const QImage image = shown.Shown();
    const QRect page = shown.Preview.PageRect();
    QCOMPARE(image.pixel(page.left() + 2, page.top() + 2), qRgb(255, 255, 255));
}

QTEST_MAIN(SheetPreviewTest)
#include "SheetPreviewTest.moc"
