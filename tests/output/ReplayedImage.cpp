#include "tests/output/ReplayedImage.h"

#include <QPainter>

#include "output/page/PageReplay.h"

QImage Replayed(const RecordedPage& page, int width, int height, int background) {
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(QColor(background, background, background));
    QPainter painter(&image);
    ReplayPage(page, painter);
    return image;
}

QImage Replayed(const TDocument& recorder, int page, int width, int height, int background) {
    return Replayed(recorder.Page(page), width, height, background);
}

GrayImage ToGray(const QImage& image) {
    GrayImage gray(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) gray.At(x, y) = image.constScanLine(y)[x];
    return gray;
}

RecordedPage WithWholeLine(const RecordedPage& page, const std::string& line) {
    RecordedPage whole = page;
    for (PageMark& mark : whole.Marks)
        if (auto* text = std::get_if<TextMark>(&mark)) {
            text->Text = QString::fromStdString(line);
            text->TextX = 0;
            break;
        }
    return whole;
}
