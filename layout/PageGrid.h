#pragma once

#include <cstdint>
#include <vector>

#include "layout/PageMetrics.h"
#include "layout/Txm.h"
#include "text/Message.h"

// A layout that cannot be composed. The message is the one the user sees.
class ELayoutError : public EMessageError {
public:
    using EMessageError::EMessageError;
};

// The blocks of one page: how many rows and columns, where they start and how
// far apart they stand. Built and checked before anything is recorded.
struct TPageGrid {
    std::int64_t Rows = 0;
    std::int64_t Cols = 0;
    TPrintArea Area;
    std::int32_t BlockWidth = 0;
    std::int32_t BlockHeight = 0;
    std::int64_t PitchX = 0;  // W + W2
    std::int64_t PitchY = 0;  // H + H2
    // When not empty, the edges of every column and row of blocks, which then
    // stand where a label sheet's labels are instead of at whole-dot pitches.
    std::vector<TSpan> ColumnSpans;
    std::vector<TSpan> RowSpans;
};

// Rows and columns per page: Rows and Cols as entered, or as many as fit
// between the margins when they are 0. Throws ELayoutError when the automatic
// count would divide by zero (H + H2 or W + W2 is 0), when a page would hold
// no row or no column, or when Num is below 1.
TPageGrid PlanPageGrid(const TTxm& txm, const TPrintArea& area);

// Throws ELayoutError when a block that the entries reach would leave the
// plane of 32-bit dot coordinates.
void CheckGridExtent(const TPageGrid& grid, std::int64_t entryCount);

// The block in row and column, both counted from 1.
TRect BlockRect(const TPageGrid& grid, std::int64_t row, std::int64_t col);

// The height of one of Num equal slices of a block; the remainder of the
// division stays empty at the bottom of the block. Num is at least 1.
std::int32_t SliceHeight(const TRect& block, std::int32_t num);
