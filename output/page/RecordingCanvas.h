#pragma once

#include <QFont>
#include <QFontMetrics>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "barcode/Canvas.h"
#include "output/page/RecordedPage.h"
#include "output/page/TextShaper.h"

// The canvas of the page being recorded: every mark goes into the page's
// display list with the pen, brush and font it was made with. Font sizes in
// points become dots at the page resolution.
//
// Marks that lie wholly off the page of pageWidth x pageHeight dots are not
// recorded, of an upright symbol only the elements that reach the page are
// kept, and of a text laid out from its characters' shapes only the
// characters that can show, so that one very long line costs no more than
// the page shows.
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
    int LineWidth(const TTextLine& line) override;
    void LineOut(int x, int y, const TTextLine& line) override;
    void PaintSymbol(const TSymbolRun& run) override;
    void PaintModules(const TModuleSymbol& symbol) override;

protected:
    void Line(TPoint from, TPoint to) override;

private:
    // The Qt font of the current Font, rebuilt only when Font changes.
    const QFont& PageFont();
    // Asked of every block; Qt works the answers out afresh each time.
    struct LineBox {
        int Height = 0;
        int Ascent = 0;
    };
    const LineBox& PageLineBox();
    // What is known of a line: the plain measure of each piece; a line that
    // has to be shaped whole is made the whole line.
    struct Measured {
        std::array<const TextShaper::PieceMeasure*, 3> Pieces{};
        bool Plain = false;
        qreal Advance = 0;
    };
    Measured Measure(const TTextLine& line);
    // Each piece is measured once while it exists and the font stays: a
    // decoration once for the whole composition, a code once for all the
    // copies of its block.
    const TextShaper::PieceMeasure& PieceMeasure(const TTextPiece& piece);
    // A line that has to be shaped whole is joined, converted and measured
    // once for all the copies that write it.
    void WholeLine(const TTextLine& line);
    int WholeWidth();
    // Whether a box from (left, top) to (right, bottom), inclusive and
    // widened by `margin` dots on every side, reaches the page.
    bool OnPage(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                std::int64_t margin) const;

    int FResolution;
    int FPageWidth;
    int FPageHeight;
    RecordedPage* FPage = nullptr;
    TextShaper FShaper;
    struct KnownPiece {
        std::uint64_t Number = 0;
        TextShaper::PieceMeasure Measure;
    };
    // What is known in one font. A block's caption lines may each have a
    // font of their own: the few fonts of a page are kept, so that going
    // back to one forgets nothing.
    struct FontState {
        TFont MadeFrom;
        QFont Font;
        std::optional<LineBox> Box;
        std::vector<std::unique_ptr<KnownPiece>> Pieces;  // the latest last
    };
    std::vector<std::unique_ptr<FontState>> FFonts;  // the latest used last
    FontState* FCurrent = nullptr;
    std::array<std::uint64_t, 3> FWholeLineOf{};
    QString FWholeLine;
    std::optional<int> FWholeWidth;
};

// The size in dots of a font of `points` at `resolution` dots per inch,
// rounded to the nearest dot and kept within what a font engine can render
// (1 to 32767 dots).
int FontPixelSize(int points, int resolution);
