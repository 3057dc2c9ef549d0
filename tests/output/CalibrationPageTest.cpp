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

}  // namespace
