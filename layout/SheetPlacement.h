#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layout/LabelSheets.h"
#include "layout/PageGrid.h"
#include "layout/PageMetrics.h"
#include "layout/Txm.h"
#include "text/Export.h"
#include "text/Message.h"

// A label sheet on a printer's dot grid: the layout lengths that describe it
// and the edges of every label, each rounded to the nearest dot on its own so
// that no rounding of the pitch adds up along a row or a column.
struct TSheetPlacement {
    std::int32_t W = 0;
    std::int32_t W1 = 0;
    std::int32_t W2 = 0;
    std::int32_t H = 0;
    std::int32_t H1 = 0;
    std::int32_t H2 = 0;
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::vector<TSpan> ColumnSpans;
    std::vector<TSpan> RowSpans;
    // Columns and rows (from 1) whose labels do not lie wholly on the
    // printable area.
    std::vector<std::int32_t> LostColumns;
    std::vector<std::int32_t> LostRows;
};

// The nearest whole dot to a length in nanometres at a resolution in dots per
// inch.
std::int64_t NanometresToDots(std::int64_t nanometres, std::int32_t dotsPerInch);

// The sheet at the metrics' resolution, measured from the paper's edge: the
// printable area's offset is taken off.
TARROWBY_EXPORT TSheetPlacement PlaceSheet(const TLabelSheet& sheet, const TPageMetrics& metrics);

// The layout lengths, rows and columns of the placement.
TARROWBY_EXPORT void ApplyPlacement(TTxm& txm, const TSheetPlacement& placement);

// Puts the blocks of the grid on the labels of the placement.
void UseLabelEdges(TPageGrid& grid, const TSheetPlacement& placement);

// The words of the lost labels' warning, "%1" standing for the number or the
// list; the edge of the program passes them in the user's language.
struct TLostLabelWords {
    std::string Column = TRANSLATABLE("LostLabels", "第 %1 列");
    std::string Row = TRANSLATABLE("LostLabels", "第 %1 行");
    std::string Separator = TRANSLATABLE("LostLabels", "、");
    std::string Sentence = TRANSLATABLE("LostLabels", "%1的标签超出了打印机的可打印区域");
};

// "第 1 行、第 8 行的标签超出了打印机的可打印区域" or empty when nothing is lost.
TARROWBY_EXPORT std::string LostLabelsText(const TSheetPlacement& placement,
                                           const TLostLabelWords& words = {});
