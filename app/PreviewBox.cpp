#include "app/PreviewBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "output/page/PageReplay.h"

namespace {

constexpr int PageMargin = 12;
constexpr int ShadowOffset = 3;
constexpr double ZoomFactor = 3;
constexpr int DragDistance = 4;

}  // namespace

TPreviewBox::TPreviewBox(const TDocument& document, QWidget* parent)
    : QWidget(parent), FDocument(document) {
    setObjectName(QStringLiteral("PreviewBox_Txm"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::gray);
    setPalette(background);
    connect(&FDocument, &TDocument::Changed, this, &TPreviewBox::RecordingChanged);
}

void TPreviewBox::ShowPage(int n) {
    n = std::min(std::max(n, 1), PageCount());
    if (n == FCurrentPage) return;
    FCurrentPage = n;
    update();
    emit PrinterPreviewChanged();
}

// A new document starts on page 1; further pages leave the page shown.
void TPreviewBox::RecordingChanged() {
    FImagePage = 0;
    FCurrentPage = std::clamp(FCurrentPage, 1, std::max(PageCount(), 1));
    update();
    emit PrinterPreviewChanged();
}

double TPreviewBox::ScaleFor(bool zoomed) const {
    const TPageMetrics& metrics = FDocument.PageMetrics();
    if (metrics.PageWidth <= 0 || metrics.PageHeight <= 0) return 0;
    const double fit = std::min(double(width() - 2 * PageMargin) / metrics.PageWidth,
                                double(height() - 2 * PageMargin) / metrics.PageHeight);
    // Zoomed, a page shows three times larger, but never beyond one pixel a dot.
    return zoomed ? std::max(fit, std::min(1.0, ZoomFactor * fit)) : fit;
}

TPreviewBox::TPageView TPreviewBox::PageView() const {
    const TPageMetrics& metrics = FDocument.PageMetrics();
    TPageView view;
    view.Scale = ScaleFor(FZoomed);
    view.Size = QSizeF(metrics.PageWidth * view.Scale, metrics.PageHeight * view.Scale);
    const auto place = [](double room, double extent, double scrolled) {
        if (extent + 2 * PageMargin <= room) return (room - extent) / 2;
        return PageMargin - std::clamp(scrolled, 0.0, extent + 2 * PageMargin - room);
    };
    view.Origin = QPointF(place(width(), view.Size.width(), FScroll.x()),
                          place(height(), view.Size.height(), FScroll.y()));
    return view;
}

void TPreviewBox::paintEvent(QPaintEvent*) {
    // The page being recorded is shown once it is finished.
    if (FCurrentPage < 1 || FCurrentPage > FDocument.FinishedPages()) return;
    const TPageView view = PageView();
    if (view.Scale <= 0 || view.Size.toSize().isEmpty()) return;
    QPainter painter(this);
    painter.fillRect(QRectF(view.Origin + QPointF(ShadowOffset, ShadowOffset), view.Size),
                     Qt::darkGray);
    painter.drawImage(view.Origin, PageImage(view.Size.toSize()));
}

void TPreviewBox::mousePressEvent(QMouseEvent* event) {
    FPressPosition = event->position().toPoint();
    FDragged = false;
}

void TPreviewBox::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint position = event->position().toPoint();
    FDragged = FDragged || (position - FPressPosition).manhattanLength() > DragDistance;
    if (!FDragged) return;
    ScrollBy(FPressPosition - position);
    FPressPosition = position;
}

void TPreviewBox::mouseReleaseEvent(QMouseEvent* event) {
    if (FDragged || event->button() != Qt::LeftButton || PageCount() < 1) return;
    // Keep the point clicked under the mouse.
    const QPointF clicked = event->position();
    const TPageView before = PageView();
    const QPointF onPage = (clicked - before.Origin) / before.Scale;
    FZoomed = !FZoomed;
    FScroll = onPage * ScaleFor(FZoomed) - clicked + QPointF(PageMargin, PageMargin);
    update();
    emit PrinterPreviewChanged();
}

void TPreviewBox::wheelEvent(QWheelEvent* event) {
    ScrollBy(-event->angleDelta() / 2);
}

void TPreviewBox::ScrollBy(const QPointF& delta) {
    FScroll = -PageView().Origin + QPointF(PageMargin, PageMargin) + delta;
    update();
}

const QImage& TPreviewBox::PageImage(const QSize& size) {
    if (FImagePage == FCurrentPage && FPageImage.size() == size) return FPageImage;
    const TPageMetrics& metrics = FDocument.PageMetrics();
    // Pages are black on white; grey levels keep a 600 dpi sheet small.
    QImage image(metrics.PageWidth, metrics.PageHeight, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        ReplayPage(FDocument.Page(FCurrentPage - 1), painter);
    }
    while (image.width() >= 2 * size.width() && image.height() >= 2 * size.height())
        image = image.scaled(image.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    FPageImage = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    FImagePage = FCurrentPage;
    return FPageImage;
}
