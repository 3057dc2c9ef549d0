#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "output/print/CalibrationPage.h"

namespace {

// The page painted on a white picture of its own size in dots.
QImage Painted(const TPageMetrics& metrics) {
    QImage image(metrics.PageWidth, metrics.PageHeight, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintCalibrationPage(painter, metrics);
    return image;
}

bool Dark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

TEST(CalibrationPage, CrosshairsStandAtTheirDistanceFromThePapersEdges) {
    // 10 dots per millimetre; the printable area starts 4 mm and 3 mm in.
    TPageMetrics metrics{1000, 1500, 254, 254, 40, 30};
    const QImage page = Painted(metrics);
    for (const auto& [acrossMm, downMm] : {std::pair{50, 50}, {100, 50}, {50, 100}}) {
        SCOPED_TRACE(std::to_string(acrossMm) + " x " + std::to_string(downMm));
        const int x = acrossMm * 10 - 40;
        const int y = downMm * 10 - 30;
        // The vertical arm covers its dot column above and below the centre,
        // the columns beside it stay white.
        for (int dy : {-60, -20, 20, 60}) {
            EXPECT_TRUE(Dark(page, x, y + dy)) << dy;
            EXPECT_FALSE(Dark(page, x - 1, y + dy)) << dy;
            EXPECT_FALSE(Dark(page, x + 2, y + dy)) << dy;
        }
        for (int dx : {-60, -20}) {
            EXPECT_TRUE(Dark(page, x + dx, y)) << dx;
            EXPECT_FALSE(Dark(page, x + dx, y - 1)) << dx;
            EXPECT_FALSE(Dark(page, x + dx, y + 2)) << dx;
        }
    }
    // The top scale: a tick on every millimetre from the paper's edge, 4 mm
    // being the printable area's first column.
    for (int mm = 5; mm < 20; ++mm) EXPECT_TRUE(Dark(page, mm * 10 - 40, 5)) << mm;
    EXPECT_FALSE(Dark(page, 55 - 40, 5));
}

// A printable area that ends 2 mm past the last crosshair column, as on A4
// with 4 mm margins: the names of the crosshairs nearest the right and the
// bottom edge stay inside it, and nothing is painted past its edges.
TEST(CalibrationPage, EverythingLiesInsideThePrintableArea) {
    const TPageMetrics metrics{2020, 2890, 254, 254, 40, 30};
    const int margin = 300;
    QImage image(metrics.PageWidth + margin, metrics.PageHeight + margin,
                 QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintCalibrationPage(painter, metrics);
    }
    int pastRight = 0;
    int pastBottom = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Dark(image, x, y)) {
                pastRight += x >= metrics.PageWidth;
                pastBottom += y >= metrics.PageHeight;
            }
    EXPECT_EQ(pastRight, 0);
    EXPECT_EQ(pastBottom, 0);

    // The name of the crosshair at 200 mm across stands left of it, above
    // its horizontal arm.
    const int x = 2000 - 40;
    const int y = 500 - 30;
    int nameInk = 0;
    for (int row = y - 40; row < y - 3; ++row)
        for (int column = x - 200; column < x - 3; ++column) nameInk += Dark(image, column, row);
    EXPECT_GT(nameInk, 50);
}

}  // namespace
