#include "output/verify/SymbolRaster.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int BandHeight = 128;
constexpr std::uint8_t Paper = 255;
constexpr std::uint8_t InkDot = 0;

// A dot is ink where its colour is darker than middle grey, as a mono
// printer decides it.
bool IsDark(TColor colour) {
    const int r = static_cast<int>(colour & 0xFF);
    const int g = static_cast<int>((colour >> 8) & 0xFF);
    const int b = static_cast<int>((colour >> 16) & 0xFF);
    return qGray(r, g, b) < 128;
}

QColor ToQColor(TColor colour) {
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace

SymbolRaster::SymbolRaster(std::vector<RasterWindow> windows) : FWindows(std::move(windows)) {
    FDots.reserve(FWindows.size());
    for (std::size_t i = 0; i < FWindows.size(); ++i) {
        RasterWindow& window = FWindows[i];
        const QRect& w = window.Area;
        if (window.Rows.empty()) {
            for (int y = w.top(); y <= w.bottom(); ++y) window.Rows.push_back(y);
        } else {
            std::erase_if(window.Rows, [&w](int y) { return y < w.top() || y > w.bottom(); });
        }
        FDots.emplace_back(static_cast<std::size_t>(std::max(0, w.width())) * window.Rows.size(),
                           Paper);
        if (w.isEmpty()) continue;
        for (int band = w.top() / BandHeight; band <= w.bottom() / BandHeight; ++band)
            FBands[band].push_back(i);
    }
}

int SymbolRaster::RowIndex(std::size_t index, int y) const {
    const std::vector<int>& rows = FWindows[index].Rows;
    const auto at = std::lower_bound(rows.begin(), rows.end(), y);
    return at != rows.end() && *at == y ? static_cast<int>(at - rows.begin()) : -1;
}

bool SymbolRaster::Ink(std::size_t index, int x, int y) const {
    const QRect& w = FWindows[index].Area;
    const int row = RowIndex(index, y);
    if (row < 0 || x < w.left() || x > w.right()) return false;
    return FDots[index][static_cast<std::size_t>(row) * w.width() + (x - w.left())] == InkDot;
}

std::vector<std::size_t> SymbolRaster::Near(const QRect& box) const {
    std::vector<std::size_t> found;
    if (box.isEmpty()) return found;
    const int first = box.top() / BandHeight - (box.top() < 0 ? 1 : 0);
    const int last = box.bottom() / BandHeight;
    // A box taller than the page's windows need not look band by band.
    if (last - first > static_cast<int>(FBands.size())) {
        for (std::size_t i = 0; i < FWindows.size(); ++i)
            if (FWindows[i].Area.intersects(box)) found.push_back(i);
        return found;
    }
    for (int band = first; band <= last; ++band) {
        const auto at = FBands.find(band);
        if (at == FBands.end()) continue;
        for (std::size_t i : at->second)
            if (FWindows[i].Area.intersects(box)) found.push_back(i);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void SymbolRaster::FillRects(const std::vector<QRectF>& rects, TColor colour) {
    const std::uint8_t value = IsDark(colour) ? InkDot : Paper;
    for (const QRectF& rect : rects) {
        const QRect dots(static_cast<int>(std::floor(rect.left())),
                         static_cast<int>(std::floor(rect.top())),
                         static_cast<int>(std::lround(rect.width())),
                         static_cast<int>(std::lround(rect.height())));
        for (std::size_t i : Near(dots)) {
            const QRect& w = FWindows[i].Area;
            const std::vector<int>& rows = FWindows[i].Rows;
            const QRect part = dots & w;
            auto row = std::lower_bound(rows.begin(), rows.end(), part.top());
            for (; row != rows.end() && *row <= part.bottom(); ++row) {
                auto* dot =
                    FDots[i].data() + static_cast<std::size_t>(row - rows.begin()) * w.width();
                std::fill(dot + (part.left() - w.left()), dot + (part.right() + 1 - w.left()),
                          value);
            }
        }
    }
}

template <class Paint>
void SymbolRaster::PaintThrough(const QRect& box, Paint&& paint) {
    for (std::size_t i : Near(box)) {
        const QRect& w = FWindows[i].Area;
        const QRect part = box & w;
        QImage image(part.size(), QImage::Format_Grayscale8);
        image.fill(Paper);
        // The dots of a kept row, where the part crosses it.
        const auto dots = [&](int y) -> std::uint8_t* {
            const int row = RowIndex(i, part.top() + y);
            if (row < 0) return nullptr;
            return FDots[i].data() + static_cast<std::size_t>(row) * w.width() +
                   (part.left() - w.left());
        };
        for (int y = 0; y < part.height(); ++y)
            if (const std::uint8_t* row = dots(y))
                std::copy(row, row + part.width(), image.scanLine(y));
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setRenderHint(QPainter::TextAntialiasing, true);
            painter.translate(-part.left(), -part.top());
            paint(painter);
        }
        for (int y = 0; y < part.height(); ++y) {
            std::uint8_t* row = dots(y);
            if (row == nullptr) continue;
            const std::uint8_t* from = image.constScanLine(y);
            for (int x = 0; x < part.width(); ++x) row[x] = from[x] < 128 ? InkDot : Paper;
        }
    }
}

void SymbolRaster::OutlinedPolygon(const QPolygon& polygon, TColor pen, int penWidth,
                                   TColor brush) {
    const QRect box = polygon.boundingRect().adjusted(-penWidth, -penWidth, penWidth, penWidth);
    PaintThrough(box, [&](QPainter& painter) {
        painter.setPen(QPen(ToQColor(pen), penWidth));
        painter.setBrush(ToQColor(brush));
        painter.drawPolygon(polygon);
    });
}

void SymbolRaster::SlantedLine(TPoint from, TPoint to, TColor colour, int width, bool dotted,
                               int dotLength) {
    const QRect box = QRect(QPoint(from.x, from.y), QPoint(to.x, to.y))
                          .normalized()
                          .adjusted(-width, -width, width, width);
    PaintThrough(box, [&](QPainter& painter) {
        QPen pen(ToQColor(colour), width);
        if (dotted) pen.setDashPattern({qreal(dotLength), qreal(dotLength)});
        painter.setPen(pen);
        painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    });
}

void SymbolRaster::Text(const TextMark& mark) {
    PaintThrough(FTextInk.Box(mark).toAlignedRect(), [&](QPainter& painter) {
        painter.setFont(mark.Font);
        painter.setPen(ToQColor(mark.Colour));
        painter.drawText(QPointF(mark.X, static_cast<qreal>(mark.Y) + mark.Ascent), mark.Text);
    });
}
