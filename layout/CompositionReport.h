#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "barcode/Barcode.h"
#include "layout/PageMetrics.h"
#include "text/Export.h"
#include "text/Message.h"

// Why a symbol may not scan. The reasons are values; the program's edge
// (window, command line) turns them into words.
enum class TFindingReason : std::uint8_t {
    BarsNotDrawn,        // the encoder refused the text; the symbol's EncoderMessage says why
    OverlapsSymbol,      // another symbol lies on the bars or in the quiet zones
    OverlapsText,        // another block's text lies on the bars or in the quiet zones
    QuietZonePastEdge,   // a quiet zone runs past the paper's edge
    CutByPrintableArea,  // no part of the symbol lies in the printable area
    QuietZoneNarrow,     // the block's own text or a grid line narrows a quiet zone
    ModuleTooNarrow,     // the narrowest element is below 0.19 mm
    BarsTooShort,        // bars below the symbology's least height
    GridCrossesBars,     // a grid line runs through the bars
    TextCrossesBars,     // the block's own text runs into the bars
    NotDecoded,          // nothing was read from the printed symbol
    DecodedOtherText,    // the symbol read back as another text; Detail holds it
    WidthsDiffer,        // the element widths read back differ from the pattern
    CrossesMargin,       // the symbol crosses the printable area's edge
    RunsPastLabel,       // the symbol with its quiet zones runs past its block
    TextPastPrintable,   // the copy's text line runs past the printable area
    TextOverlapsText,    // the copy's text line meets another block's text
    NoBars,              // the bars have no height or no width: nothing to read
    NoInk,               // the printed page is blank where the symbol was placed
};
inline constexpr std::size_t FindingReasonCount =
    static_cast<std::size_t>(TFindingReason::NoInk) + 1;

enum class TSeverity : std::uint8_t { Failure, Warning };

struct TFinding {
    TFindingReason Reason = TFindingReason::BarsNotDrawn;
    TSeverity Severity = TSeverity::Failure;
    std::string Detail;
    friend bool operator==(const TFinding&, const TFinding&) = default;
};

// A rectangle of dots: Left..Right-1 by Top..Bottom-1. Empty when either
// side is not positive.
struct TDotBox {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Intersects(const TDotBox& other) const {
        return !Empty() && !other.Empty() && Left < other.Right && other.Left < Right &&
               Top < other.Bottom && other.Top < Bottom;
    }
    friend bool operator==(const TDotBox&, const TDotBox&) = default;
};

// One symbol as composition placed it: one per copy of a block.
struct TARROWBY_EXPORT TSymbolReport {
    std::int64_t ListLine = 0;  // counted from 1
    std::string Text;           // the code as encoded (or as listed, when refused)
    int Page = 0;               // counted from 1
    std::int64_t Row = 0;
    std::int64_t Column = 0;
    std::int32_t Copy = 1;  // counted from 1 within the block
    TBarcodeType Type = bcCode39;
    std::int32_t Module = 1;            // the narrowest element in dots
    TDotBox Bars;                       // where the bars are (or would be, when not drawn)
    TDotBox Block;                      // the block (label) the copy belongs to
    TDotBox TextLine;                   // the copy's human-readable text; empty when none
    std::vector<TDotBox> CaptionLines;  // the copy's caption lines as drawn
    std::int32_t QuietLeft = 0;         // the symbology's least quiet zone, in dots
    std::int32_t QuietRight = 0;
    bool Drawn = false;
    std::optional<TMessage> EncoderMessage;  // why the bars were not drawn
    std::vector<TFinding> Findings;

    bool Fails() const;
    bool Warns() const;
    // The bars with the quiet zones on either side.
    TDotBox WithQuietZones() const {
        return {Bars.Left - QuietLeft, Bars.Top, Bars.Right + QuietRight, Bars.Bottom};
    }
    // The space the symbol needs clear: a two-dimensional symbol's quiet
    // zone surrounds it on all four sides.
    TDotBox ClearSpace() const;
};

// What else a page holds that a symbol's space can collide with: the text
// under each copy and the grid lines, each with the list line of its block.
struct TOwnedBox {
    std::int64_t ListLine = 0;
    TDotBox Box;
};

struct TReportedPage {
    std::vector<TSymbolReport> Symbols;
    std::vector<TOwnedBox> Texts;
    std::vector<TOwnedBox> GridLines;
};

// Everything one composition drew, page by page, on the page it was drawn for.
struct TCompositionReport {
    TPageMetrics Metrics;
    std::vector<TReportedPage> Pages;
    // Warnings about the whole layout (see TPagePlan::Notes).
    std::vector<TMessage> Notes;
};

// The least quiet zones of a symbology, in modules: {left, right}.
struct TQuietModules {
    std::int32_t Left = 0;
    std::int32_t Right = 0;
};
TQuietModules QuietZoneModules(TBarcodeType type);
