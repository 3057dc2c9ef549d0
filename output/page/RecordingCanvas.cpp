#include "output/page/RecordingCanvas.h"

#include <QGuiApplication>
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <utility>

#include "barcode/Elements.h"
#include "barcode/FullAscii.h"
#include "output/page/PageFontFamilies.h"

namespace {

constexpr int MaxFontPixels = 32767;
// Qt lays text out in fixed point, 26 bits of whole pixels: a line longer
// than that is measured in pieces that each stay well inside, every
// character taken as at most two ems wide.
constexpr qreal kLayoutPixels = 1 << 24;

std::int64_t SymbolElementWidth(const TSymbolRun& run, char code) {
    const TElementCode element = DecodeElement(code);
    if (!element.Valid) ThrowInternalError();
    return run.Widths[element.WidthIndex];
}

// A text's width in whole dots, rounded as Qt rounds. A text wider than the
// dot plane (over a hundred million characters) is held at its edge: it
// covers every page it starts on anyway, and a rounding past the edge would
// wrap round to a negative width.
int DotWidth(qreal advance) {
    constexpr qreal widest = std::numeric_limits<int>::max();
    if (!(advance < widest)) return std::numeric_limits<int>::max();
    return advance > 0 ? qRound(advance) : 0;
}

// The text as written: a line that starts with U+FEFF keeps it, where Qt's
// plain conversion would take it for a byte order mark and drop it.
QString TextAsWritten(const std::string& utf8) {
    // Most codes and captions are ASCII, which reads the same either way.
    if (FirstBeyondAscii(utf8) == utf8.size())
        return QString::fromLatin1(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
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
    const TTextPiece none{std::string_view()};
    const TTextPiece piece(text);
    LineOut(x, y, {none, piece, none});
}

int RecordingCanvas::TextWidth(const std::string& text) {
    const TTextPiece none{std::string_view()};
    const TTextPiece piece(text);
    return LineWidth({none, piece, none});
}

int RecordingCanvas::LineWidth(const TTextLine& line) {
    const Measured measured = Measure(line);
    return measured.Plain ? DotWidth(measured.Advance) : WholeWidth();
}

void RecordingCanvas::LineOut(int x, int y, const TTextLine& line) {
    const Measured measured = Measure(line);
    const int width = measured.Plain ? DotWidth(measured.Advance) : WholeWidth();
    const QFont& font = PageFont();
    const LineBox& box = PageLineBox();
    // Glyphs may reach past their line's box, by less than the font's size.
    const std::int64_t overhang = font.pixelSize();
    if (!OnPage(x, y, std::int64_t{x} + width, std::int64_t{y} + box.Height, overhang)) return;
    TextMark mark{x, y, width, box.Height, box.Ascent, QString(), font, Font.Color, Brush.Color};
    const qreal from = -static_cast<qreal>(x);
    const qreal to = static_cast<qreal>(FPageWidth) - x;
    if (measured.Plain) {
        // Only the characters that can show are read out of the pieces.
        std::string shown;
        std::optional<qreal> firstX;
        qreal start = 0;
        const TTextPiece* pieces[] = {&line.Left, &line.Middle, &line.Right};
        for (std::size_t i = 0; i < measured.Pieces.size(); ++i) {
            FShaper.AppendVisible(font, pieces[i]->Text(), *measured.Pieces[i], start, from, to,
                                  shown, firstX);
            start += measured.Pieces[i]->Advance;
        }
        mark.Text = TextAsWritten(shown);
        mark.TextX = firstX.value_or(0);
        mark.Plain = true;
    } else {
        mark.Text = FWholeLine;
        // Pieces that are not UTF-8 of the 16-bit range may still make a
        // plain line once converted.
        const std::optional<TextShaper::Span> span = FShaper.PlainSpan(font, mark.Text, from, to);
        mark.Plain = span.has_value();
        if (span && span->Count < mark.Text.size()) {
            mark.Text = mark.Text.mid(span->First, span->Count);
            mark.TextX = span->Start;
        }
    }
    FPage->Marks.push_back(std::move(mark));
}

RecordingCanvas::Measured RecordingCanvas::Measure(const TTextLine& line) {
    // A change of font forgets every measure, so the font comes first.
    const QFont& font = PageFont();
    Measured measured;
    measured.Plain = true;
    const TTextPiece* pieces[] = {&line.Left, &line.Middle, &line.Right};
    const TextShaper::PieceMeasure* previous = nullptr;
    for (std::size_t i = 0; i < measured.Pieces.size(); ++i) {
        const TextShaper::PieceMeasure& piece = PieceMeasure(*pieces[i]);
        measured.Pieces[i] = &piece;
        if (pieces[i]->Text().empty()) continue;
        if (!piece.Plain || (previous && !FShaper.PlainJoin(font, *previous, piece))) {
            measured.Plain = false;
            break;
        }
        measured.Advance += piece.Advance;
        previous = &piece;
    }
    if (!measured.Plain) WholeLine(line);
    return measured;
}

const TextShaper::PieceMeasure& RecordingCanvas::PieceMeasure(const TTextPiece& piece) {
    // A line's three pieces stay known while it is measured and written.
    constexpr std::size_t Kept = 6;
    const QFont& font = PageFont();
    std::vector<std::unique_ptr<KnownPiece>>& pieces = FCurrent->Pieces;
    const auto found = std::find_if(pieces.begin(), pieces.end(), [&](const auto& known) {
        return known->Number == piece.Number();
    });
    if (found != pieces.end()) {
        std::rotate(found, found + 1, pieces.end());
        return pieces.back()->Measure;
    }
    // The piece known longest makes room, its place used again.
    if (pieces.size() == Kept)
        std::rotate(pieces.begin(), pieces.begin() + 1, pieces.end());
    else
        pieces.push_back(std::make_unique<KnownPiece>());
    KnownPiece& known = *pieces.back();
    known.Number = piece.Number();
    known.Measure = FShaper.MeasurePiece(font, piece.Text());
    return known.Measure;
}

void RecordingCanvas::WholeLine(const TTextLine& line) {
    const std::array<std::uint64_t, 3> numbers{line.Left.Number(), line.Middle.Number(),
                                               line.Right.Number()};
    if (numbers == FWholeLineOf) return;
    // The last line is let go before the next is made.
    FWholeLine = QString();
    FWholeLine = TextAsWritten(line.Joined());
    FWholeLineOf = numbers;
    FWholeWidth.reset();
}

int RecordingCanvas::WholeWidth() {
    if (!FWholeWidth) {
        // Rounded as QFontMetrics rounds the advance it shapes.
        const std::optional<qreal> plain = FShaper.PlainAdvance(PageFont(), FWholeLine);
        if (plain) {
            FWholeWidth = DotWidth(*plain);
        } else {
            const QFont& font = PageFont();
            const auto piece = static_cast<qsizetype>(
                std::max<qreal>(1, kLayoutPixels / (2.0 * std::max(1, font.pixelSize()))));
            if (FWholeLine.size() <= piece) {
                FWholeWidth = QFontMetrics(font).horizontalAdvance(FWholeLine);
            } else {
                const QFontMetricsF metrics(font);
                qreal advance = 0;
                for (qsizetype at = 0; at < FWholeLine.size();) {
                    qsizetype length = std::min(piece, FWholeLine.size() - at);
                    // A pair of surrogates stays together.
                    if (at + length < FWholeLine.size() && FWholeLine[at + length].isLowSurrogate())
                        ++length;
                    advance += metrics.horizontalAdvance(FWholeLine.mid(at, length));
                    at += length;
                }
                FWholeWidth = DotWidth(advance);
            }
        }
    }
    return *FWholeWidth;
}

int RecordingCanvas::TextHeight(const std::string&) {
    return PageLineBox().Height;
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
    // Made without copying the whole pattern first: a long line's pattern
    // is many times the line's own size.
    FPage->Marks.emplace_back(SymbolMark{{.Text = run.Text,
                                          .Pattern = run.Pattern.substr(first, last + 1 - first),
                                          .Widths = run.Widths,
                                          .Left = static_cast<int>(firstLeft),
                                          .Top = run.Top,
                                          .Height = run.Height,
                                          .Angle = run.Angle,
                                          .Color = run.Color,
                                          .ColorBar = run.ColorBar}});
}

void RecordingCanvas::PaintModules(const TModuleSymbol& symbol) {
    FPage->Marks.emplace_back(ModulesMark{symbol});
}

void RecordingCanvas::Line(TPoint from, TPoint to) {
    if (!OnPage(from.x, from.y, to.x, to.y, std::max(1, Pen.Width))) return;
    FPage->Marks.emplace_back(LineMark{from, to, Pen});
}

const QFont& RecordingCanvas::PageFont() {
    if (FCurrent && FCurrent->MadeFrom == Font) return FCurrent->Font;
    // The whole line is known in one font only.
    FWholeLineOf = {};
    FWholeWidth.reset();
    const auto known = std::find_if(FFonts.begin(), FFonts.end(),
                                    [&](const auto& state) { return state->MadeFrom == Font; });
    if (known != FFonts.end()) {
        std::rotate(known, known + 1, FFonts.end());
        FCurrent = FFonts.back().get();
        return FCurrent->Font;
    }
    constexpr std::size_t KeptFonts = 4;
    if (FFonts.size() == KeptFonts) FFonts.erase(FFonts.begin());
    auto state = std::make_unique<FontState>();
    state->MadeFrom = Font;
    const QString family =
        Font.Name.empty() ? QGuiApplication::font().family() : QString::fromStdString(Font.Name);
    state->Font.setFamilies(PageFontFamilies(family));
    state->Font.setPixelSize(FontPixelSize(Font.Size, FResolution));
    state->Font.setBold(Font.Bold);
    // Unhinted, so that the widths measured here are the widths printed.
    state->Font.setHintingPreference(QFont::PreferNoHinting);
    FFonts.push_back(std::move(state));
    FCurrent = FFonts.back().get();
    return FCurrent->Font;
}

const RecordingCanvas::LineBox& RecordingCanvas::PageLineBox() {
    const QFont& font = PageFont();
    std::optional<LineBox>& box = FCurrent->Box;
    if (!box) {
        const QFontMetrics metrics(font);
        box = LineBox{metrics.height(), metrics.ascent()};
    }
    return *box;
}
