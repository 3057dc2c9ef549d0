#include "tests/output/ReplayedImage.h"

#include <QPainter>

#include "output/page/PageReplay.h"

QImage Replayed(const TDocument& recorder, int page, int width, int height, int background) {
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(QColor(background, background, background));
    QPainter painter(&image);
    ReplayPage(recorder.Page(page), painter);
    return image;
}

GrayImage ToGray(const QImage& image) {
    GrayImage gray(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) gray.At(x, y) = image.constScanLine(y)[x];
    return gray;
}
