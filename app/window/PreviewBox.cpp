#include "app/window/PreviewBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "output/page/PageReplay.h"

namespace {

constexpr int PageMargin = 12;
constexpr int ShadowOffset = 3;
constexpr double ZoomFactor = 3;
constexpr int DragDistance = 4;
constexpr int ScrollStep = 20;
// What the drawn pages may hold together: a few dozen pages shown whole, or
// a few zoomed in.
constexpr qsizetype DrawnBytes = 96 * 1024 * 1024;
const QColor FailureColour(0xE0, 0x00, 0x00);
const QColor WarningColour(0xFF, 0x8C, 0x00);
constexpr int FrameWidth = 2;

}  // namespace

TPreviewBox::TPreviewBox(const TDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), FDocument(document) {
    setObjectName(QStringLiteral("PreviewBox_Txm"));
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    horizontalScrollBar()->setSingleStep(ScrollStep);
    verticalScrollBar()->setSingleStep(ScrollStep);
    connect(&FDocument, &TDocument::Restarted, this, [this] { FCurrentPage = 1; });
    connect(&FDocument, &TDocument::Changed, this, &TPreviewBox::RecordingChanged);
}

void TPreviewBox::ShowPage(int n) {
    n = std::min(std::max(n, 1), PageCount());
    if (n == FCurrentPage) return;
    FCurrentPage = n;
    viewport()->update();
    emit PrinterPreviewChanged();
}

// A new document starts on page 1; further pages leave the page shown.
void TPreviewBox::RecordingChanged() {
    FDrawn.clear();
    // Frames belong to the composition they were found in.
    FFrames.clear();
    FCurrentPage = std::clamp(FCurrentPage, 1, std::max(PageCount(), 1));
    UpdateScrollBars();
    viewport()->update();
    emit PrinterPreviewChanged();
}

// Fitted to the room the preview has without scroll bars, so that showing
// them never changes the scale.
double TPreviewBox::ScaleFor(bool zoomed) const {
    const TPageMetrics& metrics = FDocument.PageMetrics();
    if (metrics.PageWidth <= 0 || metrics.PageHeight <= 0) return 0;
    const QSize room = maximumViewportSize();
    const double fit = std::min(double(room.width() - 2 * PageMargin) / metrics.PageWidth,
                                double(room.height() - 2 * PageMargin) / metrics.PageHeight);
    // Zoomed, a page shows three times larger, but never beyond one pixel a dot.
    return zoomed ? std::max(fit, std::min(1.0, ZoomFactor * fit)) : fit;
}

QSize TPreviewBox::PagePixels(double scale) const {
    const TPageMetrics& metrics = FDocument.PageMetrics();
    return {int(std::lround(metrics.PageWidth * scale)),
            int(std::lround(metrics.PageHeight * scale))};
}

QPoint TPreviewBox::PageOrigin(const QSize& pixels) const {
    const auto place = [](int room, int extent, int scrolled) {
        return extent + 2 * PageMargin <= room ? (room - extent) / 2 : PageMargin - scrolled;
    };
    return {place(viewport()->width(), pixels.width(), horizontalScrollBar()->value()),
            place(viewport()->height(), pixels.height(), verticalScrollBar()->value())};
}

void TPreviewBox::UpdateScrollBars() {
    const QSize pixels = PageCount() > 0 ? PagePixels(ScaleFor(FZoomed)) : QSize();
    const auto fit = [](QScrollBar* bar, int extent, int room) {
        bar->setRange(0, std::max(0, extent + 2 * PageMargin - room));
        bar->setPageStep(room);
    };
    // Showing one bar narrows the room for the other: twice settles it.
    for (int pass = 0; pass < 2; ++pass) {
        fit(horizontalScrollBar(), pixels.width(), viewport()->width());
        fit(verticalScrollBar(), pixels.height(), viewport()->height());
    }
}

void TPreviewBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void TPreviewBox::scrollContentsBy(int, int) {
    viewport()->update();
}

void TPreviewBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::gray);
    // The page being recorded is shown once it is finished.
    if (FCurrentPage < 1 || FCurrentPage > FDocument.FinishedPages()) return;
    const QSize pixels = PagePixels(ScaleFor(FZoomed));
    if (pixels.isEmpty()) return;
    const QPoint origin = PageOrigin(pixels);
    painter.fillRect(QRect(origin + QPoint(ShadowOffset, ShadowOffset), pixels), Qt::darkGray);
    painter.drawImage(origin, PageImage(pixels));
    PaintFrames(painter, origin, pixels);
}

void TPreviewBox::SetFrames(std::vector<TPreviewFrame> frames) {
    FFrames = std::move(frames);
    viewport()->update();
}

// A frame is the size of its block: its line runs inside the block's edges,
// never over a neighbour.
void TPreviewBox::PaintFrames(QPainter& painter, const QPoint& origin, const QSize& pixels) const {
    const TPageMetrics& metrics = FDocument.PageMetrics();
    const double sx = double(pixels.width()) / metrics.PageWidth;
    const double sy = double(pixels.height()) / metrics.PageHeight;
    painter.setBrush(Qt::NoBrush);
    for (const TPreviewFrame& frame : FFrames) {
        if (frame.Page != FCurrentPage) continue;
        const QRectF shown(origin.x() + frame.Dots.left() * sx, origin.y() + frame.Dots.top() * sy,
                           frame.Dots.width() * sx, frame.Dots.height() * sy);
        painter.setPen(QPen(frame.Failure ? FailureColour : WarningColour, FrameWidth));
        const double inset = FrameWidth / 2.0;
        painter.drawRect(shown.adjusted(inset, inset, -inset, -inset));
    }
}

const QImage& TPreviewBox::PageImage(const QSize& pixels) {
    const auto drawn = std::find_if(FDrawn.begin(), FDrawn.end(), [&](const TDrawnPage& page) {
        return page.Page == FCurrentPage && page.Image.size() == pixels;
    });
    if (drawn != FDrawn.end()) {
        FDrawn.splice(FDrawn.begin(), FDrawn, drawn);
        return FDrawn.front().Image;
    }

    const TPageMetrics& metrics = FDocument.PageMetrics();
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(double(pixels.width()) / metrics.PageWidth,
                      double(pixels.height()) / metrics.PageHeight);
        // Bars thinner than a pixel stay visible as grey.
        ReplayPage(FDocument.Page(FCurrentPage - 1), painter, ReplayEdges::Smooth);
    }
    ++FPagesDrawn;
    FDrawn.push_front({FCurrentPage, std::move(image)});
    qsizetype bytes = 0;
    for (auto page = FDrawn.begin(); page != FDrawn.end();) {
        bytes += page->Image.sizeInBytes();
        page = bytes > DrawnBytes && page != FDrawn.begin() ? FDrawn.erase(page) : std::next(page);
    }
    return FDrawn.front().Image;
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
    const QPoint delta = FPressPosition - position;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + delta.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + delta.y());
    FPressPosition = position;
}

void TPreviewBox::mouseReleaseEvent(QMouseEvent* event) {
    if (FDragged || event->button() != Qt::LeftButton || PageCount() < 1) return;
    // Keep the point clicked under the mouse.
    const QPointF clicked = event->position();
    const double before = ScaleFor(FZoomed);
    const QPointF onPage = (clicked - PageOrigin(PagePixels(before))) / before;
    FZoomed = !FZoomed;
    UpdateScrollBars();
    const QPointF scrolled = onPage * ScaleFor(FZoomed) - clicked + QPointF(PageMargin, PageMargin);
    horizontalScrollBar()->setValue(int(std::lround(scrolled.x())));
    verticalScrollBar()->setValue(int(std::lround(scrolled.y())));
    viewport()->update();
    emit PrinterPreviewChanged();
}

// Zoomed, the keys move over the page; shown whole, the page keys turn pages.
void TPreviewBox::keyPressEvent(QKeyEvent* event) {
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    const auto move = [](QScrollBar* bar, QAbstractSlider::SliderAction action) {
        bar->triggerAction(action);
    };
    switch (event->key()) {
        case Qt::Key_Left:
            move(across, QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Right:
            move(across, QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_Up:
            move(down, QAbstractSlider::SliderSingleStepSub);
            break;
        case Qt::Key_Down:
            move(down, QAbstractSlider::SliderSingleStepAdd);
            break;
        case Qt::Key_PageUp:
            if (FZoomed)
                move(down, QAbstractSlider::SliderPageStepSub);
            else
                emit PageTurnRequested(-1);
            break;
        case Qt::Key_PageDown:
            if (FZoomed)
                move(down, QAbstractSlider::SliderPageStepAdd);
            else
                emit PageTurnRequested(+1);
            break;
        case Qt::Key_Home:
            if (FZoomed) {
                move(across, QAbstractSlider::SliderToMinimum);
                move(down, QAbstractSlider::SliderToMinimum);
            } else {
                emit PageTurnRequested(1 - FCurrentPage);
            }
            break;
        case Qt::Key_End:
            if (FZoomed)
                move(down, QAbstractSlider::SliderToMaximum);
            else
                emit PageTurnRequested(PageCount() - FCurrentPage);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    event->accept();
}
