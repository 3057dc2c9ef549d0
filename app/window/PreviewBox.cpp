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
// The paper the printer cannot print on, and the sheet's label edges.
const QColor MarginShade(0xD4, 0xD4, 0xD4);
const QColor OutlineColour(0x1E, 0x6F, 0xD9);

double Dots(std::int64_t nanometres, std::int32_t dotsPerInch) {
    return static_cast<double>(nanometres) * dotsPerInch / static_cast<double>(NanometresPerInch);
}

}  // namespace

std::vector<LabelOutline> LabelOutlines(const TLabelSheet& sheet, const TPageMetrics& metrics) {
    std::vector<LabelOutline> outlines;
    const std::int32_t dpiX = metrics.ResolutionX, dpiY = metrics.ResolutionY;
    for (std::int32_t row = 0; row < sheet.Rows; ++row)
        for (std::int32_t col = 0; col < sheet.Cols; ++col)
            outlines.push_back({QRectF(Dots(sheet.Left + col * sheet.PitchX, dpiX),
                                       Dots(sheet.Top + row * sheet.PitchY, dpiY),
                                       Dots(sheet.Width, dpiX), Dots(sheet.Height, dpiY)),
                                sheet.Round});
    return outlines;
}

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

QSize TPreviewBox::PaperDots() const {
    const TPageMetrics& metrics = FDocument.PageMetrics();
    if (metrics.PaperWidth > 0 && metrics.PaperHeight > 0)
        return {metrics.PaperWidth, metrics.PaperHeight};
    return {metrics.PageWidth, metrics.PageHeight};
}

// Fitted to the room the preview has without scroll bars, so that showing
// them never changes the scale.
double TPreviewBox::ScaleFor(bool zoomed) const {
    const QSize paper = PaperDots();
    if (paper.width() <= 0 || paper.height() <= 0) return 0;
    const QSize room = maximumViewportSize();
    const double fit = std::min(double(room.width() - 2 * PageMargin) / paper.width(),
                                double(room.height() - 2 * PageMargin) / paper.height());
    // Zoomed, a page shows three times larger, but never beyond one pixel a dot.
    return zoomed ? std::max(fit, std::min(1.0, ZoomFactor * fit)) : fit;
}

QSize TPreviewBox::PaperPixels(double scale) const {
    const QSize paper = PaperDots();
    return {int(std::lround(paper.width() * scale)), int(std::lround(paper.height() * scale))};
}

QPoint TPreviewBox::PaperOrigin(const QSize& pixels) const {
    const auto place = [](int room, int extent, int scrolled) {
        return extent + 2 * PageMargin <= room ? (room - extent) / 2 : PageMargin - scrolled;
    };
    return {place(viewport()->width(), pixels.width(), horizontalScrollBar()->value()),
            place(viewport()->height(), pixels.height(), verticalScrollBar()->value())};
}

QRect TPreviewBox::PaperRect() const {
    const QSize pixels = PaperPixels(ScaleFor(FZoomed));
    return {PaperOrigin(pixels), pixels};
}

// The printable area's offset from the paper's edge, at the paper's scale.
QRect TPreviewBox::PageRect() const {
    const TPageMetrics& metrics = FDocument.PageMetrics();
    const double scale = ScaleFor(FZoomed);
    const QRect paper = PaperRect();
    const bool onPaper = metrics.PaperWidth > 0 && metrics.PaperHeight > 0;
    const QPoint offset = onPaper ? QPoint(int(std::lround(metrics.PrintableLeft * scale)),
                                           int(std::lround(metrics.PrintableTop * scale)))
                                  : QPoint();
    return {paper.topLeft() + offset, QSize(int(std::lround(metrics.PageWidth * scale)),
                                            int(std::lround(metrics.PageHeight * scale)))};
}

// Decided on the room without scroll bars, not on the viewport as it is:
// bars shown a moment ago would narrow it and so keep themselves shown after
// zooming out.
void TPreviewBox::UpdateScrollBars() {
    const QSize pixels = PageCount() > 0 ? PaperPixels(ScaleFor(FZoomed)) : QSize();
    const int extentX = pixels.width() + 2 * PageMargin;
    const int extentY = pixels.height() + 2 * PageMargin;
    const QSize whole = maximumViewportSize();
    int roomX = whole.width(), roomY = whole.height();
    // Showing one bar narrows the room for the other: twice settles it.
    for (int pass = 0; pass < 2; ++pass) {
        if (extentY > roomY) roomX = whole.width() - verticalScrollBar()->sizeHint().width();
        if (extentX > roomX) roomY = whole.height() - horizontalScrollBar()->sizeHint().height();
    }
    horizontalScrollBar()->setRange(0, std::max(0, extentX - roomX));
    horizontalScrollBar()->setPageStep(roomX);
    verticalScrollBar()->setRange(0, std::max(0, extentY - roomY));
    verticalScrollBar()->setPageStep(roomY);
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
    const QRect paper = PaperRect();
    const QRect page = PageRect();
    if (paper.isEmpty() || page.isEmpty()) return;
    painter.fillRect(paper.translated(ShadowOffset, ShadowOffset), Qt::darkGray);
    painter.fillRect(paper, MarginShade);
    painter.drawImage(page.topLeft(), PageImage(page.size()));
    PaintOutlines(painter, paper);
    PaintFrames(painter, page);
}

void TPreviewBox::SetFrames(std::vector<TPreviewFrame> frames) {
    FFrames = std::move(frames);
    viewport()->update();
}

void TPreviewBox::SetOutlines(std::vector<LabelOutline> outlines) {
    FOutlines = std::move(outlines);
    viewport()->update();
}

// A frame is the size of its block: its line runs inside the block's edges,
// never over a neighbour.
void TPreviewBox::PaintFrames(QPainter& painter, const QRect& page) const {
    const TPageMetrics& metrics = FDocument.PageMetrics();
    const double sx = double(page.width()) / metrics.PageWidth;
    const double sy = double(page.height()) / metrics.PageHeight;
    painter.setBrush(Qt::NoBrush);
    for (const TPreviewFrame& frame : FFrames) {
        if (frame.Page != FCurrentPage) continue;
        const QRectF shown(page.x() + frame.Dots.left() * sx, page.y() + frame.Dots.top() * sy,
                           frame.Dots.width() * sx, frame.Dots.height() * sy);
        painter.setPen(QPen(frame.Failure ? FailureColour : WarningColour, FrameWidth));
        const double inset = FrameWidth / 2.0;
        painter.drawRect(shown.adjusted(inset, inset, -inset, -inset));
    }
}

// A hairline on the label's edge, drawn over the page so that labels running
// into the unprintable margin show whole.
void TPreviewBox::PaintOutlines(QPainter& painter, const QRect& paper) const {
    if (FOutlines.empty()) return;
    const QSize dots = PaperDots();
    const double sx = double(paper.width()) / dots.width();
    const double sy = double(paper.height()) / dots.height();
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(OutlineColour, 0));
    for (const LabelOutline& outline : FOutlines) {
        const QRectF shown(paper.x() + outline.Dots.left() * sx,
                           paper.y() + outline.Dots.top() * sy, outline.Dots.width() * sx,
                           outline.Dots.height() * sy);
        painter.setRenderHint(QPainter::Antialiasing, outline.Round);
        if (outline.Round)
            painter.drawEllipse(shown);
        else
            painter.drawRect(shown);
    }
    painter.restore();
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
    const QPointF onPage = (clicked - PaperOrigin(PaperPixels(before))) / before;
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
