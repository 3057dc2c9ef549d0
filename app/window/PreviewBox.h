#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <list>
#include <vector>

#include "layout/LabelSheets.h"
#include "output/page/Document.h"

// The preview: shows one page of a document at a time (it owns neither the
// pages nor a printer), on its paper, scaled to fit. The page lies on the
// paper where the printer puts it, with the margins it cannot print on
// shaded; the sheet's labels are outlined on the screen only. A click zooms in on the point clicked
// and out again; the zoomed page scrolls with its scroll bars, by dragging, with the wheel and with
// the keys. Pages are counted from 1; CurrentPage is 0 only while nothing is recorded and a page
// was asked for.
//
// A page is replayed at the scale it is shown at, only when it is shown, and
// what was drawn is kept per page and size, so that turning back to a page
// or zooming out again costs no drawing.
// A block marked on the preview (never on the printed page): red for a
// symbol that will not scan, orange for one that may not.
struct TPreviewFrame {
    int Page = 0;  // counted from 1
    QRect Dots;    // the block of the symbol, in page dots
    bool Failure = true;
};

// A label of the chosen sheet, outlined on the preview only: in dots from the
// paper's top left corner. A round label is its square, outlined as the
// circle in it.
struct LabelOutline {
    QRectF Dots;
    bool Round = false;
};

// Where the labels of the sheet lie on the paper at the page's resolution.
std::vector<LabelOutline> LabelOutlines(const TLabelSheet& sheet, const TPageMetrics& metrics);

class TPreviewBox : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPreviewBox(const TDocument& document, QWidget* parent = nullptr);

    int PageCount() const { return FDocument.PageCount(); }
    int CurrentPage() const { return FCurrentPage; }
    // Clamps n to 1..PageCount (0 when nothing is recorded); a change of page
    // repaints and notifies, asking for the page shown does nothing.
    void ShowPage(int n);
    bool Zoomed() const { return FZoomed; }
    // How many pages have been replayed since the preview was made.
    int PagesDrawn() const { return FPagesDrawn; }
    // The blocks to frame, drawn over the pages shown.
    void SetFrames(std::vector<TPreviewFrame> frames);
    // The labels of the chosen sheet; none for 自定义.
    void SetOutlines(std::vector<LabelOutline> outlines);
    // Where the paper and the printable page are shown, in viewport pixels.
    QRect PaperRect() const;
    QRect PageRect() const;

signals:
    // The recording, the page shown or the zoom has changed.
    void PrinterPreviewChanged();
    // PageUp, PageDown, Home or End while the page is shown whole: turn by
    // delta pages, as the page commands do.
    void PageTurnRequested(int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct TDrawnPage {
        int Page = 0;
        QImage Image;
    };

    // The paper in dots: the printable page where the paper is not known.
    QSize PaperDots() const;
    double ScaleFor(bool zoomed) const;
    QSize PaperPixels(double scale) const;
    // The paper's top left corner in the viewport.
    QPoint PaperOrigin(const QSize& pixels) const;
    void UpdateScrollBars();
    void RecordingChanged();
    const QImage& PageImage(const QSize& pixels);
    void PaintFrames(QPainter& painter, const QRect& page) const;
    void PaintOutlines(QPainter& painter, const QRect& paper) const;

    const TDocument& FDocument;
    int FCurrentPage = 1;
    bool FZoomed = false;
    // Most recently shown first.
    std::list<TDrawnPage> FDrawn;
    int FPagesDrawn = 0;
    QPoint FPressPosition;
    bool FDragged = false;
    std::vector<TPreviewFrame> FFrames;
    std::vector<LabelOutline> FOutlines;
};
