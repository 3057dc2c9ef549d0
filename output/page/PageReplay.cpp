#include "output/page/PageReplay.h"

#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "barcode/SymbolRun.h"
#include "output/page/MarkSurface.h"
#include "output/page/TextInk.h"

namespace {

// A dotted pen marks three dots and skips three, as page printers draw it.
constexpr int DotLength = 3;

// The dots from (left, top) to (right, bottom), both inclusive.
QRectF DotRect(long long left, long long top, long long right, long long bottom) {
    return QRectF(static_cast<qreal>(left), static_cast<qreal>(top),
                  static_cast<qreal>(right - left + 1), static_cast<qreal>(bottom - top + 1));
}

// The corners span an axis-aligned rectangle: then the outlined polygon
// covers exactly the dots from its smallest to its largest corner.
bool IsUprightRectangle(const std::array<TPoint, 4>& c) {
    const bool sidesVertical =
        c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
    const bool sidesHorizontal =
        c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
    return sidesVertical || sidesHorizontal;
}

QRectF CoveredDots(const std::array<TPoint, 4>& c) {
    const auto [minX, maxX] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
    const auto [minY, maxY] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
    return DotRect(minX, minY, maxX, maxY);
}

// Whether the rectangles, in order, follow each other without gap or overlap
// along one direction and all span the same dots across it: then together
// they cover exactly their bounding box, and painting the box in the space
// colour before the bars leaves the same dots as painting every element.
bool TileOneStrip(const std::vector<QRectF>& rects) {
    if (rects.empty()) return false;
    const auto follows = [&](auto along, auto across) {
        bool forward = true;
        bool backward = true;
        for (std::size_t i = 1; i < rects.size(); ++i) {
            const QRectF& before = rects[i - 1];
            const QRectF& next = rects[i];
            if (across(before) != across(next)) return false;
            forward = forward && along(next).first == along(before).second;
            backward = backward && along(next).second == along(before).first;
        }
        return forward || backward;
    };
    const auto horizontal = [](const QRectF& r) {
        return std::pair(r.left(), r.left() + r.width());
    };
    const auto vertical = [](const QRectF& r) { return std::pair(r.top(), r.top() + r.height()); };
    return follows(horizontal, vertical) || follows(vertical, horizontal);
}

// The dots of an upright segment from `from` towards `to`, the end dot
// excluded, `width` dots thick; every other run of DotLength dots when
// dotted.
std::vector<QRectF> SegmentDots(TPoint from, TPoint to, int width, bool dotted) {
    std::vector<QRectF> dots;
    const bool horizontal = from.y == to.y;
    const long long start = horizontal ? from.x : from.y;
    const long long end = horizontal ? to.x : to.y;
    const long long length = std::llabs(end - start);
    const long long direction = end >= start ? 1 : -1;
    const long long across = (horizontal ? from.y : from.x) - (width - 1) / 2;
    const long long step = dotted ? 2 * DotLength : length;
    const long long run = dotted ? DotLength : length;
    for (long long offset = 0; offset < length; offset += step) {
        const long long runEnd = std::min(offset + run, length) - 1;
        const long long a = start + direction * offset;
        const long long b = start + direction * runEnd;
        const long long low = std::min(a, b);
        const long long high = std::max(a, b);
        dots.push_back(horizontal ? DotRect(low, across, high, across + width - 1)
                                  : DotRect(across, low, across + width - 1, high));
    }
    return dots;
}

std::vector<QRectF> OutlineDots(const QRectF& box, int width, bool dotted) {
    const auto left = static_cast<int>(box.left());
    const auto top = static_cast<int>(box.top());
    const auto right = static_cast<int>(box.left() + box.width()) - 1;
    const auto bottom = static_cast<int>(box.top() + box.height()) - 1;
    std::vector<QRectF> dots;
    const auto add = [&](TPoint from, TPoint to) {
        const std::vector<QRectF> side = SegmentDots(from, to, width, dotted);
        dots.insert(dots.end(), side.begin(), side.end());
    };
    // Each side stops short of the next corner, which the next side starts on.
    add({left, top}, {right, top});
    add({right, top}, {right, bottom});
    add({right, bottom}, {left, bottom});
    add({left, bottom}, {left, top});
    if (left == right || top == bottom) dots.push_back(box);
    return dots;
}

// Where a page has been marked so far, as boxes filed under the bands of
// rows they reach, so that a question looks at its own rows only. The bands
// a page's marks reach lie next to each other, so they are kept in one
// vector from the first band met on.
class InkMap {
public:
    void Add(const QRectF& box) {
        const auto [first, last] = Bands(box);
        if (last - first >= MaxBandsPerBox || !Reach(first, last)) {
            FTall.push_back(box);
            return;
        }
        for (long long band = first; band <= last; ++band)
            FBands[static_cast<std::size_t>(band - FFirstBand)].push_back(box);
    }

    bool Touches(const QRectF& rect) const {
        const auto hits = [&](const std::vector<QRectF>& boxes) {
            return std::any_of(boxes.begin(), boxes.end(),
                               [&](const QRectF& box) { return box.intersects(rect); });
        };
        if (hits(FTall)) return true;
        const auto [first, last] = Bands(rect);
        const long long end = FFirstBand + static_cast<long long>(FBands.size());
        for (long long band = std::max(first, FFirstBand); band <= last && band < end; ++band)
            if (hits(FBands[static_cast<std::size_t>(band - FFirstBand)])) return true;
        return false;
    }

    // Forgets every box, keeping the room the bands took.
    void Clear() {
        for (std::vector<QRectF>& band : FBands) band.clear();
        FTall.clear();
    }

private:
    static constexpr qreal BandHeight = 64;
    static constexpr long long MaxBandsPerBox = 64;
    // Far more bands than a page has; a box beyond is kept with the tall
    // ones rather than stretching the vector to reach it.
    static constexpr long long MaxBands = 1 << 14;

    static std::pair<long long, long long> Bands(const QRectF& box) {
        return {static_cast<long long>(std::floor(box.top() / BandHeight)),
                static_cast<long long>(std::floor(box.bottom() / BandHeight))};
    }

    // Makes room for the bands from `first` to `last`; false when the
    // bands would grow past MaxBands.
    bool Reach(long long first, long long last) {
        if (FBands.empty()) FFirstBand = first;
        const long long low = std::min(first, FFirstBand);
        const long long high =
            std::max(last, FFirstBand + static_cast<long long>(FBands.size()) - 1);
        if (high - low >= MaxBands) return false;
        if (low < FFirstBand) {
            FBands.insert(FBands.begin(), static_cast<std::size_t>(FFirstBand - low), {});
            FFirstBand = low;
        }
        if (high - FFirstBand >= static_cast<long long>(FBands.size()))
            FBands.resize(static_cast<std::size_t>(high - FFirstBand + 1));
        return true;
    }

    std::vector<std::vector<QRectF>> FBands;  // from FFirstBand on
    long long FFirstBand = 0;
    std::vector<QRectF> FTall;
};

// The bars of an upright symbol whose elements are all at least a dot wide
// and of full height, and the strip they tile: such elements follow each
// other from the symbol's left edge on the dots ForEachElementPolygon gives
// them, and need no polygon each. False for any other symbol.
bool UprightStripBars(const TSymbolRun& run, std::vector<QRectF>& bars, QRectF& box) {
    if (run.Angle != 0.0 || run.Height < 0 || run.Pattern.empty()) return false;
    bars.clear();
    const qreal top = run.Top;
    const qreal height = static_cast<qreal>(run.Height) + 1;
    std::int64_t x = run.Left;
    for (const char code : run.Pattern) {
        const TElementCode element = DecodeElement(code);
        if (!element.Valid) ThrowInternalError();
        const std::int64_t width = run.Widths[element.WidthIndex];
        if (element.Kind == ekShortBar || width < 1) return false;
        const TColor colour = element.Kind == ekSpace ? run.Color : run.ColorBar;
        if (colour == run.ColorBar)
            bars.emplace_back(static_cast<qreal>(static_cast<int>(x)), top,
                              static_cast<qreal>(width), height);
        x += width;
    }
    box = QRectF(static_cast<qreal>(run.Left), top, static_cast<qreal>(x - run.Left), height);
    return true;
}

// Paints the marks of one page in order. The page starts as blank white
// paper, so a white fill on dots that no earlier mark has touched changes
// nothing and is left out; fills of one colour that follow each other go out
// in one call.
}  // namespace

struct ReplayMemory::Kept {
    InkMap Ink;
    TextInk Text;
};

ReplayMemory::ReplayMemory() : FKept(std::make_unique<Kept>()) {}
ReplayMemory::~ReplayMemory() = default;

namespace {

class MarkPainter {
public:
    MarkPainter(MarkSurface& surface, ReplayMemory::Kept& kept)
        : FSurface(surface), FInk(kept.Ink), FTextInk(kept.Text) {
        FInk.Clear();
    }
    ~MarkPainter() { Flush(); }
    MarkPainter(const MarkPainter&) = delete;
    MarkPainter& operator=(const MarkPainter&) = delete;

    void operator()(const PolygonMark& mark) {
        if (IsUprightRectangle(mark.Corners)) {
            FilledOutline(CoveredDots(mark.Corners), mark.Pen, mark.Brush);
            return;
        }
        QPolygon polygon;
        for (const TPoint& corner : mark.Corners) polygon << QPoint(corner.x, corner.y);
        Flush();
        FSurface.OutlinedPolygon(polygon, mark.Pen.Color, std::max(1, mark.Pen.Width), mark.Brush);
        Inked(QRectF(polygon.boundingRect()).adjusted(-1, -1, 1, 1));
    }

    void operator()(const RectangleMark& mark) {
        FilledOutline(DotRect(mark.Left, mark.Top, mark.Right, mark.Bottom), mark.Pen, mark.Brush);
    }

    void operator()(const LineMark& mark) {
        if (mark.From == mark.To) return;
        const bool dotted = mark.Pen.Style == psDot;
        const int width = std::max(1, mark.Pen.Width);
        if (mark.From.x == mark.To.x || mark.From.y == mark.To.y) {
            Fill(SegmentDots(mark.From, mark.To, width, dotted), mark.Pen.Color);
            return;
        }
        Flush();
        FSurface.SlantedLine(mark.From, mark.To, mark.Pen.Color, width, dotted, DotLength);
        Inked(QRectF(QPointF(mark.From.x, mark.From.y), QPointF(mark.To.x, mark.To.y))
                  .normalized()
                  .adjusted(-width, -width, width, width));
    }

    void operator()(const TextMark& mark) {
        const QRectF box(mark.X, mark.Y, mark.Width, mark.Height);
        Fill(box, mark.Background);
        // Fills still waiting in the text's own colour may as well land
        // after it: opaque marks of one colour cover the same dots in
        // either order, and fewer separate fills are cheaper to write.
        if (FPendingColour != mark.Colour) Flush();
        FSurface.Text(mark);
        Inked(FTextInk.Box(mark));
    }

    // An upright symbol whose elements tile one strip goes to the surface
    // as its strip and bars; other upright ones become one fill per colour;
    // turned ones keep one polygon per element, in pattern order.
    void operator()(const SymbolMark& mark) {
        QRectF box;
        if (UprightStripBars(mark.Run, FBars, box)) {
            PaintStrip(mark.Run, box);
            return;
        }
        FElements.clear();
        FElementColours.clear();
        bool upright = true;
        ForEachElementPolygon(mark.Run, [&](const std::array<TPoint, 4>& corners, TColor colour) {
            if (!IsUprightRectangle(corners)) {
                upright = false;
                (*this)(PolygonMark{corners, TPen{1, colour, psSolid}, colour});
                return;
            }
            FElements.push_back(CoveredDots(corners));
            FElementColours.push_back(colour);
        });
        if (!upright || FElements.empty()) return;
        FBars.clear();
        for (std::size_t i = 0; i < FElements.size(); ++i)
            if (FElementColours[i] == mark.Run.ColorBar) FBars.push_back(FElements[i]);
        if (!TileOneStrip(FElements)) {
            std::vector<QRectF> spaces;
            for (std::size_t i = 0; i < FElements.size(); ++i)
                if (FElementColours[i] != mark.Run.ColorBar) spaces.push_back(FElements[i]);
            Fill(std::move(spaces), mark.Run.Color);
            Fill(FBars, mark.Run.ColorBar);
            return;
        }
        PaintStrip(mark.Run, FElements.front() | FElements.back());
    }

    // The dark modules in one call to the surface, which may draw them as it
    // likes best; the symbol's box stands for their ink. White modules only
    // matter where something was drawn before.
    void operator()(const ModulesMark& mark) {
        const TModuleSymbol& symbol = mark.Symbol;
        if (symbol.Runs.empty()) return;
        const qreal modul = symbol.Modul;
        if (symbol.ColorBar == clWhite) {
            FModules.clear();
            for (const TModuleRun& run : symbol.Runs)
                FModules.emplace_back(symbol.Left + run.X * modul, symbol.Top + run.Y * modul,
                                      run.Width * modul, run.Height * modul);
            Fill(FModules, clWhite);
            return;
        }
        int columns = 0;
        int rows = 0;
        for (const TModuleRun& run : symbol.Runs) {
            columns = std::max(columns, run.X + run.Width);
            rows = std::max(rows, run.Y + run.Height);
        }
        Flush();
        FSurface.FillModules(symbol);
        Inked(QRectF(symbol.Left, symbol.Top, columns * modul, rows * modul));
    }

private:
    // A symbol whose elements tile the strip `box`, its bars in FBars.
    void PaintStrip(const TSymbolRun& run, const QRectF& box) {
        // The strip covers its box, spaces included: the box stands for the
        // ink of every bar, so the ink map grows by one box per symbol.
        Fill(box, run.Color);
        // White bars count where they meet earlier ink, bar by bar.
        if (run.ColorBar == clWhite) {
            Fill(FBars, clWhite);
            return;
        }
        if (FBars.empty()) return;
        // Opaque fills of one colour cover the same dots in any order, so
        // the strip may go before the fills still waiting in its colour. A
        // later white fill that touches the box but no bar only repaints
        // paper white, which leaves the page as it was.
        if (!FPending.empty() && FPendingColour != run.ColorBar) Flush();
        Inked(box);
        if (FSurface.FillStrip(box, FBars, run.ColorBar)) return;
        FPendingColour = run.ColorBar;
        FPending.insert(FPending.end(), FBars.begin(), FBars.end());
    }

    void FilledOutline(const QRectF& box, const TPen& pen, TColor brush) {
        Fill(box, brush);
        Fill(OutlineDots(box, std::max(1, pen.Width), pen.Style == psDot), pen.Color);
    }

    void Fill(const QRectF& box, TColor colour) {
        if (colour == clWhite && !TouchesInk(box)) return;
        if (!FPending.empty() && colour != FPendingColour) Flush();
        FPendingColour = colour;
        Inked(box);
        FPending.push_back(box);
    }

    void Fill(std::vector<QRectF> rects, TColor colour) {
        if (colour == clWhite)
            std::erase_if(rects, [&](const QRectF& rect) { return !TouchesInk(rect); });
        if (rects.empty()) return;
        if (!FPending.empty() && colour != FPendingColour) Flush();
        FPendingColour = colour;
        for (const QRectF& rect : rects) Inked(rect);
        FPending.insert(FPending.end(), rects.begin(), rects.end());
    }

    void Flush() {
        if (!FPending.empty()) FSurface.FillRects(FPending, FPendingColour);
        FPending.clear();
    }

    void Inked(const QRectF& box) { FInk.Add(box); }

    bool TouchesInk(const QRectF& rect) const { return FInk.Touches(rect); }

    MarkSurface& FSurface;
    InkMap& FInk;
    std::vector<QRectF> FPending;
    TColor FPendingColour = clBlack;
    std::vector<QRectF> FElements;
    std::vector<TColor> FElementColours;
    std::vector<QRectF> FBars;
    std::vector<QRectF> FModules;
    TextInk& FTextInk;
};

// Paints on a QPainter. Setting a font resolves it against the device
// each time; a page mostly keeps one, so it is set only when it changes.
class PainterSurface final : public MarkSurface {
public:
    explicit PainterSurface(QPainter& painter) : FPainter(painter) {}

    void FillRects(const std::vector<QRectF>& rects, TColor colour) override {
        FPainter.setPen(Qt::NoPen);
        FPainter.setBrush(ToQColor(colour));
        FPainter.drawRects(rects.data(), static_cast<int>(rects.size()));
    }

    void OutlinedPolygon(const QPolygon& polygon, TColor pen, int penWidth, TColor brush) override {
        FPainter.setPen(QPen(ToQColor(pen), penWidth));
        FPainter.setBrush(ToQColor(brush));
        FPainter.drawPolygon(polygon);
    }

    void SlantedLine(TPoint from, TPoint to, TColor colour, int width, bool dotted,
                     int dotLength) override {
        QPen pen(ToQColor(colour), width);
        if (dotted) pen.setDashPattern({qreal(dotLength), qreal(dotLength)});
        FPainter.setPen(pen);
        FPainter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    }

    void Text(const TextMark& mark) override {
        if (!FFont || !(*FFont == mark.Font)) {
            FPainter.setFont(mark.Font);
            FFont = mark.Font;
        }
        FPainter.setPen(ToQColor(mark.Colour));
        FPainter.drawText(QPointF(mark.X + mark.TextX, static_cast<qreal>(mark.Y) + mark.Ascent),
                          mark.Text);
    }

private:
    static QColor ToQColor(TColor colour) {
        return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                      static_cast<int>((colour >> 16) & 0xFF));
    }

    QPainter& FPainter;
    std::optional<QFont> FFont;
};

}  // namespace

void ReplayPage(const RecordedPage& page, MarkSurface& surface) {
    ReplayMemory memory;
    ReplayPage(page, surface, memory);
}

void ReplayPage(const RecordedPage& page, MarkSurface& surface, ReplayMemory& memory) {
    MarkPainter markPainter(surface, memory.Get());
    for (const PageMark& mark : page.Marks) std::visit(markPainter, mark);
}

void ReplayPage(const RecordedPage& page, QPainter& painter, ReplayEdges edges) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, edges == ReplayEdges::Smooth);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    {
        PainterSurface surface(painter);
        ReplayPage(page, surface);
    }
    painter.restore();
}
