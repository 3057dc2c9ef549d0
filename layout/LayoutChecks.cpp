#include "layout/LayoutChecks.h"

#include <algorithm>
#include <cstdint>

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

// The bars with both quiet zones.
TDotBox Zone(const TSymbolReport& s) {
    return {s.Bars.Left - s.QuietLeft, s.Bars.Top, s.Bars.Right + s.QuietRight, s.Bars.Bottom};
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
    if (!s.Drawn && !s.EncoderMessage.empty()) {
        Add(s, TFindingReason::BarsNotDrawn, TSeverity::Failure, s.EncoderMessage);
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
    } else if (!inside(Zone(s))) {
        Add(s, TFindingReason::QuietZonePastEdge, TSeverity::Failure);
    }

    if (Micrometres(s.Module, metrics.ResolutionX) < NarrowestModule)
        Add(s, TFindingReason::ModuleTooNarrow, TSeverity::Warning);
    // PostNet's bars are an eighth of an inch tall by their own standard.
    if (s.Type != bcCodePostNet) {
        const std::int64_t width = Micrometres(s.Bars.Right - s.Bars.Left, metrics.ResolutionX);
        const std::int64_t least = std::max(ShortestBars, width * BarsPercentOfWidth / 100);
        if (Micrometres(s.Bars.Bottom - s.Bars.Top - 1, metrics.ResolutionY) < least)
            Add(s, TFindingReason::BarsTooShort, TSeverity::Warning);
    }
}

void CheckAgainstOthers(TReportedPage& page, std::size_t index) {
    TSymbolReport& s = page.Symbols[index];
    if (s.Bars.Empty()) return;
    const TDotBox zone = Zone(s);
    for (std::size_t other = 0; other < page.Symbols.size(); ++other) {
        if (other == index) continue;
        const TSymbolReport& o = page.Symbols[other];
        if (!o.Drawn || !zone.Intersects(o.Bars)) continue;
        Add(s, TFindingReason::OverlapsSymbol, TSeverity::Failure);
        break;
    }
    for (const TOwnedBox& text : page.Texts) {
        if (!zone.Intersects(text.Box)) continue;
        if (text.ListLine != s.ListLine) {
            Add(s, TFindingReason::OverlapsText, TSeverity::Failure);
        } else if (s.Bars.Intersects(text.Box)) {
            Add(s, TFindingReason::TextCrossesBars, TSeverity::Warning);
        } else {
            Add(s, TFindingReason::QuietZoneNarrow, TSeverity::Warning);
        }
    }
    for (const TOwnedBox& line : page.GridLines) {
        if (s.Bars.Intersects(line.Box)) {
            Add(s, TFindingReason::GridCrossesBars, TSeverity::Warning);
        } else if (InZones(s, line.Box)) {
            Add(s, TFindingReason::QuietZoneNarrow, TSeverity::Warning);
        }
    }
}

}  // namespace

void CheckLayout(TCompositionReport& report) {
    for (TReportedPage& page : report.Pages) {
        for (std::size_t i = 0; i < page.Symbols.size(); ++i) {
            CheckAgainstPage(page.Symbols[i], report.Metrics);
            CheckAgainstOthers(page, i);
        }
    }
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
