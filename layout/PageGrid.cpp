#include "layout/PageGrid.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::int64_t MinDot = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t MaxDot = std::numeric_limits<std::int32_t>::max();

// Blocks per page along one direction: the entered count, or as many blocks
// and gaps as fit between the margins.
std::int64_t BlocksAlong(std::int32_t entered, std::int64_t span, std::int32_t gap,
                         std::int64_t pitch, MessageKind zeroPitch) {
    if (entered != 0) return entered;
    if (pitch == 0) throw ELayoutError(TMessage{zeroPitch, {}});
    return (span + gap) / pitch;
}

bool FitsDots(std::int64_t value) {
    return value >= MinDot && value <= MaxDot;
}

// Whether the blocks 1..used along one direction stay on the dot plane.
bool ExtentFits(std::int64_t start, std::int64_t pitch, std::int64_t size, std::int64_t used) {
    std::int64_t lastOffset = 0;
    if (__builtin_mul_overflow(used - 1, pitch, &lastOffset)) return false;
    const std::int64_t lastStart = start + lastOffset;
    return FitsDots(start) && FitsDots(start + size) && FitsDots(lastStart) &&
           FitsDots(lastStart + size);
}

}  // namespace

TPageGrid PlanPageGrid(const TTxm& txm, const TPrintArea& area) {
    TPageGrid grid;
    grid.Area = area;
    grid.BlockWidth = txm.W;
    grid.BlockHeight = txm.H;
    grid.PitchX = std::int64_t{txm.W} + txm.W2;
    grid.PitchY = std::int64_t{txm.H} + txm.H2;
    grid.Rows = BlocksAlong(txm.Rows, area.Bottom - area.Top, txm.H2, grid.PitchY,
                            MessageKind::ZeroRowPitch);
    grid.Cols = BlocksAlong(txm.Cols, area.Right - area.Left, txm.W2, grid.PitchX,
                            MessageKind::ZeroColumnPitch);
    if (grid.Rows < 1) throw ELayoutError(TMessage{MessageKind::NoRowFits, {}});
    if (grid.Cols < 1) throw ELayoutError(TMessage{MessageKind::NoColumnFits, {}});
    if (txm.Num < 1) throw ELayoutError(TMessage{MessageKind::NoCodeInBlock, {}});
    return grid;
}

void CheckGridExtent(const TPageGrid& grid, std::int64_t entryCount) {
    const std::int64_t usedCols = std::min(grid.Cols, entryCount);
    const std::int64_t usedRows = std::min(grid.Rows, (entryCount + grid.Cols - 1) / grid.Cols);
    if (!ExtentFits(grid.Area.Left, grid.PitchX, grid.BlockWidth, usedCols) ||
        !ExtentFits(grid.Area.Top, grid.PitchY, grid.BlockHeight, usedRows))
        throw ELayoutError(TMessage{MessageKind::BlocksOutOfRange, {}});
}

TRect BlockRect(const TPageGrid& grid, std::int64_t row, std::int64_t col) {
    if (!grid.ColumnSpans.empty() && !grid.RowSpans.empty()) {
        const TSpan across = grid.ColumnSpans.at(static_cast<std::size_t>(col - 1));
        const TSpan down = grid.RowSpans.at(static_cast<std::size_t>(row - 1));
        return {across.Begin, down.Begin, across.End, down.End};
    }
    const auto left = static_cast<std::int32_t>(grid.Area.Left + (col - 1) * grid.PitchX);
    const auto top = static_cast<std::int32_t>(grid.Area.Top + (row - 1) * grid.PitchY);
    return {left, top, left + grid.BlockWidth, top + grid.BlockHeight};
}

std::int32_t SliceHeight(const TRect& block, std::int32_t num) {
    return (block.Bottom - block.Top) / num;
}
