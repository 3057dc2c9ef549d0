#pragma once

#include <QImage>
#include <QWidget>

#include "output/page/Document.h"

// The preview: shows one page of a document at a time (it owns neither the
// pages nor a printer),
// scaled to fit; a click zooms in on the point clicked and out again,
// dragging and the wheel scroll the zoomed page. Pages are counted from 1; CurrentPage is 0 only
// while nothing is recorded and a page was asked for.
class TPreviewBox : public QWidget {
    Q_OBJECT
public:
    explicit TPreviewBox(const TDocument& document, QWidget* parent = nullptr);

    int PageCount() const { return FDocument.PageCount(); }
    int CurrentPage() const { return FCurrentPage; }
    // Clamps n to 1..PageCount (0 when nothing is recorded); a change of page
    // repaints and notifies, asking for the page shown does nothing.
    void ShowPage(int n);
    bool Zoomed() const { return FZoomed; }

signals:
    // The recording, the page shown or the zoom has changed.
    void PrinterPreviewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Where the page stands on the widget and how large.
    struct TPageView {
        double Scale = 0;
        QPointF Origin;
        QSizeF Size;
    };
    TPageView PageView() const;
    double ScaleFor(bool zoomed) const;
    void ScrollBy(const QPointF& delta);
    void RecordingChanged();
    // The page shown, drawn one dot per pixel and reduced to `size` by
    // halving, so that one-dot lines stay visible as grey instead of
    // dropping out.
    const QImage& PageImage(const QSize& size);

    const TDocument& FDocument;
    int FCurrentPage = 1;
    QImage FPageImage;
    int FImagePage = 0;
    bool FZoomed = false;
    QPointF FScroll;  // widget pixels scrolled past the zoomed page's top left
    QPoint FPressPosition;
    bool FDragged = false;
};
