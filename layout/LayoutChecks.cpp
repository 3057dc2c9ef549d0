#include "layout/LayoutChecks.h"

#include <algorithm>
#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

#include "barcode/ZintEncoder.h"

namespace {

// Lengths on paper are compared in micrometres.
constexpr std::int64_t MicrometresPerInch = 25400;
constexpr std::int64_t NarrowestModule = 190;    // 7.5 mil
constexpr std::int64_t ShortestBars = 6350;      // a quarter inch
constexpr std::int64_t BarsPercentOfWidth = 15;  // bars at least this share of the width

std::int64_t Micrometres(std::int64_t dots, std::int32_t resolution) {
    return resolution > 0 ? dots * MicrometresPerInch / resolution : 0;
}

TDotBox LeftZone(const TSymbolReport& s) {
    return {s.Bars.Left - s.QuietLeft, s.Bars.Top, s.Bars.Left, s.Bars.Bottom};
}

TDotBox RightZone(const TSymbolReport& s) {
    return {s.Bars.Right, s.Bars.Top, s.Bars.Right + s.QuietRight, s.Bars.Bottom};
}

bool InZones(const TSymbolReport& s, const TDotBox& box) {
    return LeftZone(s).Intersects(box) || RightZone(s).Intersects(box);
}

void Add(TSymbolReport& s, TFindingReason reason, TSeverity severity, std::string detail = {}) {
    const TFinding finding{reason, severity, std::move(detail)};
    if (std::find(s.Findings.begin(), s.Findings.end(), finding) == s.Findings.end())
        s.Findings.push_back(finding);
}

void CheckAgainstPage(TSymbolReport& s, const TPageMetrics& metrics) {
    if (!s.Drawn && s.EncoderMessage) {
        Add(s, TFindingReason::BarsNotDrawn, TSeverity::Failure);
        return;
    }
    if (s.Bars.Empty()) return;
    const TDotBox page{0, 0, metrics.PageWidth, metrics.PageHeight};
    const auto inside = [&](const TDotBox& b) {
        return b.Left >= page.Left && b.Top >= page.Top && b.Right <= page.Right &&
               b.Bottom <= page.Bottom;
    };
    if (!inside(s.Bars)) {
        Add(s, TFindingReason::CutByPrintableArea, TSeverity::Failure);
    } else if (!inside(s.WithQuietZones())) {
        Add(s, TFindingReason::QuietZonePastEdge, TSeverity::Failure);
    }

    if (Micrometres(s.Module, metrics.ResolutionX) < NarrowestModule)
        Add(s, TFindingReason::ModuleTooNarrow, TSeverity::Warning);
    // PostNet's bars are an eighth of an inch tall by their own standard; a
    // two-dimensional symbol is as tall as its rows make it.
    if (s.Type != bcCodePostNet && !IsTwoDimensional(s.Type)) {
        const std::int64_t width = Micrometres(s.Bars.Right - s.Bars.Left, metrics.ResolutionX);
        const std::int64_t least = std::max(ShortestBars, width * BarsPercentOfWidth / 100);
        if (Micrometres(s.Bars.Bottom - s.Bars.Top - 1, metrics.ResolutionY) < least)
            Add(s, TFindingReason::BarsTooShort, TSeverity::Warning);
    }
}

// Boxes filed under the bands of rows they reach, so that a symbol is
// compared with what stands near it and not with the whole page. Filed in
// one flat list sorted by band: a page costs a few allocations, not one per
// band and per question.
class BandIndex {
public:
    void Add(std::size_t item, const TDotBox& box) {
        if (box.Empty()) return;
        const auto [first, last] = Bands(box);
        if (last - first >= MaxBandsPerBox) {
            FTall.push_back(item);
            return;
        }
        for (std::int64_t band = first; band <= last; ++band) FFiled.push_back({band, item});
    }

    // To be called after the last Add and before the first Near.
    void Seal() { std::sort(FFiled.begin(), FFiled.end()); }

    // Every item filed where the box reaches, each once, in filing order;
    // valid until the next call.
    const std::vector<std::size_t>& Near(const TDotBox& box) const {
        FFound.assign(FTall.begin(), FTall.end());
        const auto [first, last] = Bands(box);
        auto at = FFiled.begin();
        if (last - first <= MaxBandsPerBox)
            at = std::lower_bound(FFiled.begin(), FFiled.end(), Filed{first, 0});
        for (; at != FFiled.end() && (last - first > MaxBandsPerBox || at->Band <= last); ++at)
            FFound.push_back(at->Item);
        std::sort(FFound.begin(), FFound.end());
        FFound.erase(std::unique(FFound.begin(), FFound.end()), FFound.end());
        return FFound;
    }

private:
    static constexpr std::int64_t BandHeight = 256;
    static constexpr std::int64_t MaxBandsPerBox = 64;

    struct Filed {
        std::int64_t Band;
        std::size_t Item;
        friend auto operator<=>(const Filed&, const Filed&) = default;
    };

    static std::pair<std::int64_t, std::int64_t> Bands(const TDotBox& box) {
        const auto band = [](std::int64_t y) {
            return y >= 0 ? y / BandHeight : -((-y + BandHeight - 1) / BandHeight);
        };
        return {band(box.Top), band(box.Bottom - 1)};
    }

    std::vector<Filed> FFiled;
    std::vector<std::size_t> FTall;
    mutable std::vector<std::size_t> FFound;
};

struct PageIndex {
    BandIndex Symbols;
    BandIndex Texts;
    BandIndex GridLines;

    explicit PageIndex(const TReportedPage& page) {
        for (std::size_t i = 0; i < page.Symbols.size(); ++i)
            if (page.Symbols[i].Drawn) Symbols.Add(i, page.Symbols[i].Bars);
        for (std::size_t i = 0; i < page.Texts.size(); ++i) Texts.Add(i, page.Texts[i].Box);
        for (std::size_t i = 0; i < page.GridLines.size(); ++i)
            GridLines.Add(i, page.GridLines[i].Box);
        Symbols.Seal();
        Texts.Seal();
        GridLines.Seal();
    }
};

void CheckAgainstOthers(TReportedPage& page, const PageIndex& index, std::size_t which) {
    TSymbolReport& s = page.Symbols[which];
    // Bars that were never drawn meet nothing.
    if (!s.Drawn && s.EncoderMessage) return;
    if (s.Bars.Empty()) return;
    const TDotBox zone = s.WithQuietZones();
    for (std::size_t other : index.Symbols.Near(zone)) {
        if (other == which || !zone.Intersects(page.Symbols[other].Bars)) continue;
        Add(s, TFindingReason::OverlapsSymbol, TSeverity::Failure);
        break;
    }
    for (std::size_t i : index.Texts.Near(zone)) {
        const TOwnedBox& text = page.Texts[i];
        if (!zone.Intersects(text.Box)) continue;
        if (text.ListLine != s.ListLine) {
            Add(s, TFindingReason::OverlapsText, TSeverity::Failure);
        } else if (s.Bars.Intersects(text.Box)) {
            Add(s, TFindingReason::TextCrossesBars, TSeverity::Warning);
        } else {
            Add(s, TFindingReason::QuietZoneNarrow, TSeverity::Warning);
        }
    }
    for (std::size_t i : index.GridLines.Near(zone)) {
        const TOwnedBox& line = page.GridLines[i];
        if (s.Bars.Intersects(line.Box)) {
            Add(s, TFindingReason::GridCrossesBars, TSeverity::Warning);
        } else if (InZones(s, line.Box)) {
            Add(s, TFindingReason::QuietZoneNarrow, TSeverity::Warning);
        }
    }
}

}  // namespace

void CheckPage(TReportedPage& page, const TPageMetrics& metrics) {
    const PageIndex index(page);
    for (std::size_t i = 0; i < page.Symbols.size(); ++i) {
        CheckAgainstPage(page.Symbols[i], metrics);
        CheckAgainstOthers(page, index, i);
    }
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
