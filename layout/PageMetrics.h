#pragma once

#include <cstdint>

#include "layout/Txm.h"

// The printable page of the selected printer in dots, and its resolution in
// dots per inch. The defaults are the page assumed when no printer is
// installed: 100 mm by 150 mm at exactly 10 dots per millimetre.
struct TPageMetrics {
    std::int32_t PageWidth = 1000;
    std::int32_t PageHeight = 1500;
    std::int32_t ResolutionX = 254;
    std::int32_t ResolutionY = 254;
    // Where the printable area starts, in dots from the paper's left and top
    // edges: what turns a length measured on the paper into page dots.
    std::int32_t PrintableLeft = 0;
    std::int32_t PrintableTop = 0;
    // The whole sheet in dots; 0 where it is not known, and the sheet is
    // then taken to be the printable area itself. The unprintable margin
    // around the printable area is white paper: a quiet zone may lie there.
    std::int32_t PaperWidth = 0;
    std::int32_t PaperHeight = 0;
    friend bool operator==(const TPageMetrics&, const TPageMetrics&) = default;
};

// The resolution at which font sizes in points become dots on this page: the
// smaller of the two, so that text is never larger on paper than its size.
std::int32_t PageResolution(const TPageMetrics& metrics);

// The part of the page inside the margins, in page dots. Held wider than a
// dot coordinate so that no margin, however large, overflows it.
struct TPrintArea {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;
    friend bool operator==(const TPrintArea&, const TPrintArea&) = default;
};

TPrintArea PrintArea(const TPageMetrics& metrics, const TTxm& txm);

// A rectangle in page dots; Right and Bottom are Left + W and Top + H.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(const TRect&, const TRect&) = default;
};

// Where a row or column of blocks begins and ends, in page dots.
struct TSpan {
    std::int32_t Begin = 0;
    std::int32_t End = 0;
    friend bool operator==(const TSpan&, const TSpan&) = default;
};
