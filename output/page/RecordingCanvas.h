#pragma once

#include <QFont>
#include <QFontMetrics>
#include <cstdint>
#include <optional>

#include "barcode/Canvas.h"
#include "output/page/RecordedPage.h"
#include "output/page/TextShaper.h"

// The canvas of the page being recorded: every mark goes into the page's
// display list with the pen, brush and font it was made with. Font sizes in
// points become dots at the page resolution.
//
// Marks that lie wholly off the page of pageWidth x pageHeight dots are not
// recorded, and of an upright symbol only the elements that reach the page
// are kept, so that one very long line costs no more than the page shows.
class RecordingCanvas final : public Canvas {
public:
    RecordingCanvas(int resolution, int pageWidth, int pageHeight);

    // Where the following marks go; the drawing settings start afresh.
    void StartPage(RecordedPage& page);

    void Polygon(const std::array<TPoint, 4>& corners) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    void PaintSymbol(const TSymbolRun& run) override;

protected:
    void Line(TPoint from, TPoint to) override;

private:
    // The Qt font of the current Font, rebuilt only when Font changes.
    const QFont& PageFont();
    const QFontMetrics& PageFontMetrics();
    // Composition measures a text just before writing it; the width of the
    // last text measured is kept so that it is shaped only once.
    int MeasuredWidth(const QString& text);
    // Whether a box from (left, top) to (right, bottom), inclusive and
    // widened by `margin` dots on every side, reaches the page.
    bool OnPage(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                std::int64_t margin) const;

    int FResolution;
    int FPageWidth;
    int FPageHeight;
    RecordedPage* FPage = nullptr;
    std::optional<TFont> FFontMadeFrom;
    QFont FFont;
    std::optional<QFontMetrics> FMetrics;
    TextShaper FShaper;
    QString FLastMeasured;
    int FLastWidth = 0;
};

// The size in dots of a font of `points` at `resolution` dots per inch,
// rounded to the nearest dot and kept within what a font engine can render
// (1 to 32767 dots).
int FontPixelSize(int points, int resolution);
