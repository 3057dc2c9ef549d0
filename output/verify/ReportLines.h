#pragma once

#include <QString>
#include <array>
#include <string>

#include "layout/CompositionReport.h"
#include "text/Export.h"

// A finding in the user's words: "错误" or "警告", the reason, and its detail
// where it has one.
QString FindingText(const TFinding& finding);

// Every finding of a symbol, joined by "；".
TARROWBY_EXPORT QString FindingsText(const TSymbolReport& symbol);

// The lines of the verification report, with the words of every finding
// translated once for all of them: list line, code, page, row, column and
// the findings as FindingsText gives them, separated by tabs.
class ReportLines {
public:
    ReportLines();
    // Appends the symbol's line in UTF-8, with its line break.
    void Append(std::string& out, const TSymbolReport& symbol) const;

private:
    const std::string& Words(const TFinding& finding) const;

    static constexpr std::size_t ReasonCount = FindingReasonCount;
    // "错误：" or "警告：" and the reason, by severity and reason.
    std::array<std::array<std::string, ReasonCount>, 2> FWords;
    std::string FSeparator;
};
