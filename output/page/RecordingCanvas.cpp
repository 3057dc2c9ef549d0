#include "output/page/RecordingCanvas.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdint>

namespace {

constexpr int MaxFontPixels = 32767;

}  // namespace

int FontPixelSize(int points, int resolution) {
    const std::int64_t scaled = std::int64_t{points} * resolution;
    const std::int64_t rounded = scaled >= 0 ? (scaled + 36) / 72 : (scaled - 36) / 72;
    return static_cast<int>(std::clamp<std::int64_t>(rounded, 1, MaxFontPixels));
}

RecordingCanvas::RecordingCanvas(int resolution) : FResolution(resolution) {}

void RecordingCanvas::StartPage(RecordedPage& page) {
    FPage = &page;
    Pen = TPen{};
    Brush = TBrush{};
    Font = TFont{};
    MoveTo(0, 0);
}

void RecordingCanvas::Polygon(const std::array<TPoint, 4>& corners) {
    FPage->Marks.emplace_back(PolygonMark{corners, Pen, Brush.Color});
}

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
    FPage->Marks.emplace_back(RectangleMark{std::min(left, right), std::min(top, bottom),
                                            std::max(left, right), std::max(top, bottom), Pen,
                                            Brush.Color});
}

void RecordingCanvas::TextOut(int x, int y, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    const QFontMetrics& metrics = PageFontMetrics();
    FPage->Marks.emplace_back(TextMark{x, y, MeasuredWidth(qtext), metrics.height(),
                                       metrics.ascent(), qtext, PageFont(), Font.Color,
                                       Brush.Color});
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
    FPage->Marks.emplace_back(SymbolMark{run});
}

void RecordingCanvas::Line(TPoint from, TPoint to) {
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
