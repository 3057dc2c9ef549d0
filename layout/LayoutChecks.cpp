#include "layout/LayoutChecks.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "barcode/ZintEncoder.h"
#include "layout/BoxCounter.h"
#include "layout/LeastBarHeight.h"

namespace {

// Lengths on paper are compared in micrometres.
constexpr std::int64_t MicrometresPerInch = 25400;
constexpr std::int64_t NarrowestModule = 190;  // 7.5 mil
constexpr std::size_t FewOwnPairs = 256;

std::int64_t Micrometres(std::int64_t dots, std::int32_t resolution) {
    return resolution > 0 ? dots * MicrometresPerInch / resolution : 0;
}

void Add(TSymbolReport& s, TFindingReason reason, TSeverity severity, std::string detail = {}) {
    const TFinding finding{reason, severity, std::move(detail)};
    if (std::find(s.Findings.begin(), s.Findings.end(), finding) == s.Findings.end())
        s.Findings.push_back(finding);
}

bool Inside(const TDotBox& box, const TDotBox& frame) {
    return box.Left >= frame.Left && box.Top >= frame.Top && box.Right <= frame.Right &&
           box.Bottom <= frame.Bottom;
}

TDotBox PrintableOf(const TPageMetrics& metrics) {
    return {0, 0, metrics.PageWidth, metrics.PageHeight};
}

// The whole sheet in page dots; the printable area where the sheet is not
// known.
TDotBox PaperOf(const TPageMetrics& metrics) {
    if (metrics.PaperWidth <= 0 || metrics.PaperHeight <= 0) return PrintableOf(metrics);
    return {-std::int64_t{metrics.PrintableLeft}, -std::int64_t{metrics.PrintableTop},
            std::int64_t{metrics.PaperWidth} - metrics.PrintableLeft,
            std::int64_t{metrics.PaperHeight} - metrics.PrintableTop};
}

// The height of bars from `top` to `bottom` as a length: a linear symbol's
// bars take the dot of their bottom edge as well.
std::int64_t BarsLength(std::int64_t top, std::int64_t bottom, const TPageMetrics& metrics) {
    return Micrometres(bottom - top - 1, metrics.ResolutionY);
}

std::optional<std::int64_t> LeastBars(const TSymbolReport& s, const TPageMetrics& metrics) {
    return LeastBarHeight(s.Type, Micrometres(s.Bars.Right - s.Bars.Left, metrics.ResolutionX),
                          Micrometres(s.Module, metrics.ResolutionX));
}

// What the printer puts on paper of a symbol that crosses the printable
// area's edge. The rows of a linear symbol read alike, so losing some costs
// only height: it passes with a warning while every bar prints across its
// whole width and the part that prints keeps the symbology's least bar
// height. A two-dimensional symbol, or PostNet, whose bars' heights are its
// digits, loses data with any row.
void JudgeCrossing(TSymbolReport& s, const TDotBox& printable, const TPageMetrics& metrics) {
    const std::optional<std::int64_t> least = LeastBars(s, metrics);
    const bool wholeWidth = s.Bars.Left >= printable.Left && s.Bars.Right <= printable.Right;
    const std::int64_t printed = BarsLength(std::max(s.Bars.Top, printable.Top),
                                            std::min(s.Bars.Bottom, printable.Bottom), metrics);
    const bool keeps = least && wholeWidth && printed >= *least;
    Add(s, TFindingReason::CrossesMargin, keeps ? TSeverity::Warning : TSeverity::Failure);
}

// The space a symbol needs clear on paper: a linear symbol's quiet zones
// beside the rows of its bars that print, a two-dimensional one's all round.
TDotBox ClearOnPaper(const TSymbolReport& s, const TDotBox& printable) {
    TDotBox clear = s.ClearSpace();
    if (IsTwoDimensional(s.Type)) return clear;
    clear.Top = std::max(clear.Top, printable.Top);
    clear.Bottom = std::min(clear.Bottom, printable.Bottom);
    return clear;
}

void CheckAgainstPage(TSymbolReport& s, const TPageMetrics& metrics) {
    if (!s.Drawn && s.EncoderMessage) {
        Add(s, TFindingReason::BarsNotDrawn, TSeverity::Failure);
        return;
    }
    // Bars of no height or width put nothing on the page to read.
    if (s.Bars.Empty()) {
        Add(s, TFindingReason::NoBars, TSeverity::Failure);
        return;
    }
    const TDotBox printable = PrintableOf(metrics);
    if (!s.Bars.Intersects(printable)) {
        Add(s, TFindingReason::CutByPrintableArea, TSeverity::Failure);
        return;
    }
    if (!Inside(s.Bars, printable)) JudgeCrossing(s, printable, metrics);
    if (!Inside(ClearOnPaper(s, printable), PaperOf(metrics)))
        Add(s, TFindingReason::QuietZonePastEdge, TSeverity::Failure);
    if (!s.Block.Empty() && !Inside(s.ClearSpace(), s.Block))
        Add(s, TFindingReason::RunsPastLabel, TSeverity::Failure);
    // A text line the margin cuts loses part of its glyphs, one wholly in
    // the margin is not printed at all.
    if (!s.TextLine.Empty() && !Inside(s.TextLine, printable))
        Add(s, TFindingReason::TextPastPrintable,
            s.TextLine.Intersects(printable) ? TSeverity::Warning : TSeverity::Failure);
    for (const TDotBox& caption : s.CaptionLines)
        if (!Inside(caption, printable))
            Add(s, TFindingReason::TextPastPrintable,
                caption.Intersects(printable) ? TSeverity::Warning : TSeverity::Failure);

    if (Micrometres(s.Module, metrics.ResolutionX) < NarrowestModule)
        Add(s, TFindingReason::ModuleTooNarrow, TSeverity::Warning);
    const std::optional<std::int64_t> least = LeastBars(s, metrics);
    if (least && BarsLength(s.Bars.Top, s.Bars.Bottom, metrics) < *least)
        Add(s, TFindingReason::BarsTooShort, TSeverity::Warning);
}

std::vector<TDotBox> BoxesOf(const std::vector<TOwnedBox>& owned) {
    std::vector<TDotBox> boxes(owned.size());
    std::transform(owned.begin(), owned.end(), boxes.begin(),
                   [](const TOwnedBox& o) { return o.Box; });
    return boxes;
}

// The questions asked about each symbol of a page, one list per kind.
struct Questions {
    std::vector<TDotBox> Zones;  // bars with quiet zones
    std::vector<TDotBox> Bars;
    std::vector<TDotBox> TextLines;
};

Questions QuestionsOf(const TReportedPage& page) {
    Questions q;
    for (const TSymbolReport& s : page.Symbols) {
        // Bars that were never drawn meet nothing.
        const bool asks = !(!s.Drawn && s.EncoderMessage) && !s.Bars.Empty();
        q.Zones.push_back(asks ? s.WithQuietZones() : TDotBox{});
        q.Bars.push_back(asks ? s.Bars : TDotBox{});
        q.TextLines.push_back(s.TextLine);
    }
    return q;
}

// How many of a block's own texts (those of its list line) each question
// meets: the texts and questions are taken list line by list line.
struct OwnTextMeetings {
    std::vector<std::int64_t> Zones;
    std::vector<std::int64_t> Bars;
    std::vector<std::int64_t> TextLines;
};

OwnTextMeetings CountOwnTexts(const TReportedPage& page, const Questions& q) {
    OwnTextMeetings met{std::vector<std::int64_t>(page.Symbols.size()),
                        std::vector<std::int64_t>(page.Symbols.size()),
                        std::vector<std::int64_t>(page.Symbols.size())};
    std::vector<std::size_t> symbols(page.Symbols.size());
    std::iota(symbols.begin(), symbols.end(), std::size_t{0});
    std::stable_sort(symbols.begin(), symbols.end(), [&](std::size_t a, std::size_t b) {
        return page.Symbols[a].ListLine < page.Symbols[b].ListLine;
    });
    std::vector<std::size_t> texts(page.Texts.size());
    std::iota(texts.begin(), texts.end(), std::size_t{0});
    std::stable_sort(texts.begin(), texts.end(), [&](std::size_t a, std::size_t b) {
        return page.Texts[a].ListLine < page.Texts[b].ListLine;
    });
    auto text = texts.begin();
    std::vector<TDotBox> own;
    std::vector<TDotBox> group;
    for (auto first = symbols.begin(); first != symbols.end();) {
        const std::int64_t line = page.Symbols[*first].ListLine;
        auto last = first;
        while (last != symbols.end() && page.Symbols[*last].ListLine == line) ++last;
        while (text != texts.end() && page.Texts[*text].ListLine < line) ++text;
        own.clear();
        for (; text != texts.end() && page.Texts[*text].ListLine == line; ++text)
            own.push_back(page.Texts[*text].Box);
        const auto count = static_cast<std::size_t>(last - first);
        for (auto [asked, answers] :
             {std::pair{&q.Zones, &met.Zones}, std::pair{&q.Bars, &met.Bars},
              std::pair{&q.TextLines, &met.TextLines}}) {
            // A block's few copies are compared pair by pair.
            if (own.size() * count <= FewOwnPairs) {
                for (auto i = first; i != last; ++i)
                    for (const TDotBox& box : own) (*answers)[*i] += (*asked)[*i].Intersects(box);
                continue;
            }
            group.clear();
            for (auto i = first; i != last; ++i) group.push_back((*asked)[*i]);
            const std::vector<std::int64_t> counts = CountMeetings(own, group);
            for (auto i = first; i != last; ++i)
                (*answers)[*i] = counts[static_cast<std::size_t>(i - first)];
        }
        first = last;
    }
    return met;
}

// A symbol against what else stands on its page: other symbols, the texts
// of its own and of other blocks, the grid lines; and its text line against
// other blocks' texts. Every question is a count of boxes met, so that a
// page costs O(n log n) however its blocks are stacked.
void CheckAgainstOthers(TReportedPage& page) {
    const Questions q = QuestionsOf(page);
    std::vector<TDotBox> bars;
    for (const TSymbolReport& s : page.Symbols) bars.push_back(s.Drawn ? s.Bars : TDotBox{});
    const std::vector<TDotBox> texts = BoxesOf(page.Texts);
    const std::vector<TDotBox> lines = BoxesOf(page.GridLines);

    const auto symbolsInZone = CountMeetings(bars, q.Zones);
    const auto textsInZone = CountMeetings(texts, q.Zones);
    const auto textsOnText = CountMeetings(texts, q.TextLines);
    const auto linesOnBars = CountMeetings(lines, q.Bars);
    const auto linesInZone = CountMeetings(lines, q.Zones);
    const OwnTextMeetings own = CountOwnTexts(page, q);

    for (std::size_t i = 0; i < page.Symbols.size(); ++i) {
        TSymbolReport& s = page.Symbols[i];
        // A symbol's own bars lie in its own zone.
        const std::int64_t self = s.Drawn && !q.Zones[i].Empty() ? 1 : 0;
        if (symbolsInZone[i] > self) Add(s, TFindingReason::OverlapsSymbol, TSeverity::Failure);
        if (textsInZone[i] > own.Zones[i]) Add(s, TFindingReason::OverlapsText, TSeverity::Failure);
        if (own.Bars[i] > 0) Add(s, TFindingReason::TextCrossesBars, TSeverity::Warning);
        if (own.Zones[i] > own.Bars[i]) Add(s, TFindingReason::QuietZoneNarrow, TSeverity::Warning);
        if (linesOnBars[i] > 0) Add(s, TFindingReason::GridCrossesBars, TSeverity::Warning);
        // The zones are the bars widened to either side: a line in the
        // zones but off the bars lies in a quiet zone.
        if (linesInZone[i] > linesOnBars[i])
            Add(s, TFindingReason::QuietZoneNarrow, TSeverity::Warning);
        if (textsOnText[i] > own.TextLines[i])
            Add(s, TFindingReason::TextOverlapsText, TSeverity::Failure);
    }
}

}  // namespace

void CheckPage(TReportedPage& page, const TPageMetrics& metrics) {
    for (TSymbolReport& s : page.Symbols) CheckAgainstPage(s, metrics);
    CheckAgainstOthers(page);
}

void CheckLayout(TCompositionReport& report) {
    for (TReportedPage& page : report.Pages) CheckPage(page, report.Metrics);
}

TCheckCount CountPassed(const TCompositionReport& report) {
    TCheckCount count;
    for (const TReportedPage& page : report.Pages) {
        for (const TSymbolReport& s : page.Symbols) {
            ++count.Total;
            if (!s.Fails()) ++count.Passed;
        }
    }
    return count;
}
