#pragma once

#include "layout/CompositionReport.h"

// Adds to every symbol of the report the failures and warnings that its
// place on the page gives, at the resolution of the page it was drawn for.
void CheckLayout(TCompositionReport& report);
// The same for one page drawn for pages of `metrics`: a symbol's place is
// checked against its own page only.
void CheckPage(TReportedPage& page, const TPageMetrics& metrics);

// Symbols with no failure, and all symbols, over the whole report.
struct TCheckCount {
    std::int64_t Passed = 0;
    std::int64_t Total = 0;
};
TCheckCount CountPassed(const TCompositionReport& report);
