#include "output/page/RecordingCanvas.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "barcode/Elements.h"

namespace {

constexpr int MaxFontPixels = 32767;

std::int64_t SymbolElementWidth(const TSymbolRun& run, char code) {
    const TElementCode element = DecodeElement(code);
    if (!element.Valid) ThrowInternalError();
    return run.Widths[element.WidthIndex];
}

}  // namespace

int FontPixelSize(int points, int resolution) {
    const std::int64_t scaled = std::int64_t{points} * resolution;
    const std::int64_t rounded = scaled >= 0 ? (scaled + 36) / 72 : (scaled - 36) / 72;
    return static_cast<int>(std::clamp<std::int64_t>(rounded, 1, MaxFontPixels));
}

RecordingCanvas::RecordingCanvas(int resolution, int pageWidth, int pageHeight)
    : FResolution(resolution), FPageWidth(pageWidth), FPageHeight(pageHeight) {}

bool RecordingCanvas::OnPage(std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom, std::int64_t margin) const {
    return std::max(left, right) + margin >= 0 && std::min(left, right) - margin < FPageWidth &&
           std::max(top, bottom) + margin >= 0 && std::min(top, bottom) - margin < FPageHeight;
}

void RecordingCanvas::StartPage(RecordedPage& page) {
    FPage = &page;
    Pen = TPen{};
    Brush = TBrush{};
    Font = TFont{};
    MoveTo(0, 0);
}

void RecordingCanvas::Polygon(const std::array<TPoint, 4>& corners) {
    const auto [minX, maxX] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    if (!OnPage(minX, minY, maxX, maxY, std::max(1, Pen.Width))) return;
    FPage->Marks.emplace_back(PolygonMark{corners, Pen, Brush.Color});
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (!OnPage(left, top, right, bottom, std::max(1, Pen.Width))) return;
    FPage->Marks.emplace_back(RectangleMark{std::min(left, right), std::min(top, bottom),
                                            std::max(left, right), std::max(top, bottom), Pen,
                                            Brush.Color});
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics& metrics = PageFontMetrics();
    const int width = MeasuredWidth(qtext);
    // Glyphs may reach past their line's box, by less than the font's size.
    const std::int64_t overhang = PageFont().pixelSize();
    if (!OnPage(x, y, std::int64_t{x} + width, std::int64_t{y} + metrics.height(), overhang))
        return;
    FPage->Marks.emplace_back(TextMark{x, y, width, metrics.height(), metrics.ascent(), qtext,
                                       PageFont(), Font.Color, Brush.Color});
}

int RecordingCanvas::TextWidth(const std::string& text) {
    return MeasuredWidth(QString::fromStdString(text));
}

int RecordingCanvas::MeasuredWidth(const QString& text) {
    const QFontMetrics& metrics = PageFontMetrics();
    if (text != FLastMeasured || FLastMeasured.isNull()) {
        // Rounded as QFontMetrics rounds the advance it shapes.
        const std::optional<qreal> plain = FShaper.PlainAdvance(PageFont(), text);
        FLastWidth = plain ? qRound(*plain) : metrics.horizontalAdvance(text);
        FLastMeasured = text;
    }
    return FLastWidth;
}

int RecordingCanvas::TextHeight(const std::string&) {
    return PageFontMetrics().height();
}

void RecordingCanvas::PaintSymbol(const TSymbolRun& run) {
    if (run.Angle != 0.0) {
        // Turned about its anchor, no corner lies farther from it than the
        // symbol's width and height together.
        std::int64_t reach = std::abs(std::int64_t{run.Height});
        for (const char code : run.Pattern) reach += std::abs(SymbolElementWidth(run, code));
        if (OnPage(std::int64_t{run.Left} - reach, std::int64_t{run.Top} - reach,
                   std::int64_t{run.Left} + reach, std::int64_t{run.Top} + reach, 1))
            FPage->Marks.emplace_back(SymbolMark{run});
        return;
    }
    // Upright: only the elements that reach the page's columns are kept,
    // the run starting at the first of them.
    if (!OnPage(0, run.Top, 0, std::int64_t{run.Top} + run.Height, 1)) return;
    std::int64_t x = run.Left;
    std::size_t first = run.Pattern.size();
    std::size_t last = 0;
    std::int64_t firstLeft = x;
    for (std::size_t i = 0; i < run.Pattern.size() && x < FPageWidth; ++i) {
        const std::int64_t width = SymbolElementWidth(run, run.Pattern[i]);
        if (x + width - 1 >= 0 && first == run.Pattern.size()) {
            first = i;
            firstLeft = x;
        }
        last = i;
        x += width;
    }
    if (first == run.Pattern.size()) return;
    if (first == 0 && last + 1 == run.Pattern.size()) {
        FPage->Marks.emplace_back(SymbolMark{run});
        return;
    }
    TSymbolRun onPage = run;
    onPage.Pattern = run.Pattern.substr(first, last + 1 - first);
    onPage.Left = static_cast<int>(firstLeft);
    FPage->Marks.emplace_back(SymbolMark{std::move(onPage)});
}

void RecordingCanvas::Line(TPoint from, TPoint to) {
    if (!OnPage(from.x, from.y, to.x, to.y, std::max(1, Pen.Width))) return;
    FPage->Marks.emplace_back(LineMark{from, to, Pen});
}

const QFont& RecordingCanvas::PageFont() {
    if (FFontMadeFrom == Font) return FFont;
    FFont = Font.Name.empty() ? QGuiApplication::font() : QFont(QString::fromStdString(Font.Name));
    FFont.setPixelSize(FontPixelSize(Font.Size, FResolution));
    FFont.setBold(Font.Bold);
    // Unhinted, so that the widths measured here are the widths printed.
    FFont.setHintingPreference(QFont::PreferNoHinting);
    FFontMadeFrom = Font;
    FMetrics.reset();
    FLastMeasured = QString();
    return FFont;
}

const QFontMetrics& RecordingCanvas::PageFontMetrics() {
    const QFont& font = PageFont();
    if (!FMetrics) FMetrics.emplace(font);
    return *FMetrics;
}
