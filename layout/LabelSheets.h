#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/Export.h"
#include "text/Message.h"

// A paper that label sheets are sold on, upright, in nanometres.
struct TSheetPaper {
    std::string_view Name;
    std::int64_t Width;
    std::int64_t Height;
};

// A label sheet as sold, measured from the paper's top left corner. Lengths
// are whole nanometres, so that both millimetre and inch sheets are exact.
struct TLabelSheet {
    std::string Name;
    std::string Paper;  // "A4" or "Letter"
    std::int64_t PaperWidth = 0;
    std::int64_t PaperHeight = 0;
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    std::int64_t Top = 0;
    std::int64_t Left = 0;
    std::int64_t PitchX = 0;
    std::int64_t PitchY = 0;
    // What is printed on the box; empty for the built-in sheets.
    std::string Brand;
    std::string Part;
    std::vector<std::string> Equivalents;  // other part numbers of the same sheet
    std::string Description;
    bool Round = false;   // Width × Height is the square around a round label
    bool Inches = false;  // the maker measures this sheet in inches
};

// The choice that stands for "no sheet": the layout's own lengths in dots.
inline constexpr const char* CustomSheetName = TRANSLATABLE("LabelSheets", "自定义");

inline constexpr std::int64_t NanometresPerInch = 25'400'000;

// Sheet data that cannot be read; the message names the line.
class ESheetDataError : public EMessageError {
public:
    using EMessageError::EMessageError;
};

// Reads sheet lines "name | paper | columns | rows | width | height | top |
// left | pitch across | pitch down"; "#" starts a comment line. Lengths are
// millimetres, or inches with the suffix "in". Throws ESheetDataError for a
// line that does not describe a sheet whose labels lie on its paper, or for a
// name given twice.
std::vector<TLabelSheet> ParseLabelSheets(std::string_view text);

// The sheets the program knows, in the order of its data.
TARROWBY_EXPORT const std::vector<TLabelSheet>& LabelSheets();

// The sheet of that name, or nullptr (for CustomSheetName, an empty name or a
// name the program does not know).
TARROWBY_EXPORT const TLabelSheet* FindLabelSheet(std::string_view name);

// The paper of that name, compared without case ("a4" is "A4"), or nullptr.
const TSheetPaper* FindSheetPaper(std::string_view name);
// The names of the papers label sheets are on, in the order of the list.
std::vector<std::string_view> SheetPaperNames();
