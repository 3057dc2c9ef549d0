/*
 * Shows one page of its recorder, scaled to fit the widget and centred on grey with a shadow.
 * Recorder changes and ShowPage schedule a repaint, and paintEvent takes the scaled picture from
 * PageImage, which replays the page only when the page, the size or the recording has changed.
 */
#include "output/PreviewBox.h"

#include <QPainter>
#include <algorithm>

#include "output/PageReplay.h"

namespace {

constexpr int PageMargin = 12;
constexpr int ShadowOffset = 3;

}  // namespace

TPreviewBox::TPreviewBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PreviewBox_Txm"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::gray);
    setPalette(background);
    connect(&FRecorder, &PageRecorder::Changed, this, &TPreviewBox::RecordingChanged);
}

void TPreviewBox::ShowPage(int n) {
    // The upper limit is applied last, so with no pages the result is 0, which paintEvent does not
    // draw.
    n = std::min(std::max(n, 1), PageCount());
    if (n == FCurrentPage) return;
    FCurrentPage = n;
    update();
    emit PrinterPreviewChanged();
}

// A new document starts on page 1; further pages leave the page shown.
void TPreviewBox::RecordingChanged() {
    // Shown pages count from 1, so 0 matches none and forces a fresh replay even at the same page
    // and size.
    FImagePage = 0;
    // BeginDoc signals with one page recorded, which clamps the view to 1. The inner max keeps the
    // upper bound from falling below the lower one.
    FCurrentPage = std::clamp(FCurrentPage, 1, std::max(PageCount(), 1));
    update();
    emit PrinterPreviewChanged();
}

void TPreviewBox::paintEvent(QPaintEvent*) {
    const TPageMetrics& metrics = FRecorder.PageMetrics();
    if (FCurrentPage < 1 || FCurrentPage > PageCount() || metrics.PageWidth <= 0 ||
        metrics.PageHeight <= 0)
        return;
    const double scale = std::min(double(width() - 2 * PageMargin) / metrics.PageWidth,
                                  double(height() - 2 * PageMargin) / metrics.PageHeight);
    const QSizeF page(metrics.PageWidth * scale, metrics.PageHeight * scale);
    // A widget narrower or lower than its two margins gives a scale of zero or less, and so an
    // empty size.
    if (page.toSize().isEmpty()) return;
    const QPointF origin((width() - page.width()) / 2, (height() - page.height()) / 2);

    QPainter painter(this);
    painter.fillRect(QRectF(origin + QPointF(ShadowOffset, ShadowOffset), page), Qt::darkGray);
    painter.drawImage(origin, PageImage(page.toSize()));
}

const QImage& TPreviewBox::PageImage(const QSize& size) {
    if (FImagePage == FCurrentPage && FPageImage.size() == size) return FPageImage;
    const TPageMetrics& metrics = FRecorder.PageMetrics();
    // Pages are black on white; grey levels keep a 600 dpi sheet small.
    QImage image(metrics.PageWidth, metrics.PageHeight, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ReplayPage(FRecorder.Page(FCurrentPage - 1), painter);
    }
    // Halving first lets thin bars fade evenly into grey: 4960 x 7016 for a 600 x 849 view goes
    // down to 620 x 877 in three steps, and the last scaling does the small remainder.
    while (image.width() >= 2 * size.width() && image.height() >= 2 * size.height())
        image = image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    FPageImage = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    FImagePage = FCurrentPage;
    return FPageImage;
}
