#pragma once

#include <QString>

#include "layout/CompositionReport.h"

// A finding in the user's words: "错误" or "警告", the reason, and its detail
// where it has one.
QString FindingText(const TFinding& finding);

// Every finding of a symbol, joined by "；".
QString FindingsText(const TSymbolReport& symbol);

// One line of the verification report: list line, code, page, row, column
// and reasons, separated by tabs.
QString ReportLine(const TSymbolReport& symbol);
