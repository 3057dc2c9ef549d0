#include "layout/SheetPlacement.h"

namespace {

// Edges of count labels along one direction, in page dots, and the ones that
// leave 0..printable.
std::vector<TSpan> Spans(std::int64_t first, std::int64_t size, std::int64_t pitch,
                         std::int32_t count, std::int32_t dotsPerInch, std::int32_t offset,
                         std::int32_t printable, std::vector<std::int32_t>& lost) {
    std::vector<TSpan> spans;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int64_t begin = first + i * pitch;
        const TSpan span{
            static_cast<std::int32_t>(NanometresToDots(begin, dotsPerInch) - offset),
            static_cast<std::int32_t>(NanometresToDots(begin + size, dotsPerInch) - offset)};
        if (span.Begin < 0 || span.End > printable) lost.push_back(i + 1);
        spans.push_back(span);
    }
    return spans;
}

}  // namespace

std::int64_t NanometresToDots(std::int64_t nanometres, std::int32_t dotsPerInch) {
    return (nanometres * dotsPerInch + NanometresPerInch / 2) / NanometresPerInch;
}

TSheetPlacement PlaceSheet(const TLabelSheet& sheet, const TPageMetrics& metrics) {
    const auto dotsX = [&](std::int64_t nm) {
        return static_cast<std::int32_t>(NanometresToDots(nm, metrics.ResolutionX));
    };
    const auto dotsY = [&](std::int64_t nm) {
        return static_cast<std::int32_t>(NanometresToDots(nm, metrics.ResolutionY));
    };
    TSheetPlacement placement;
    placement.W = dotsX(sheet.Width);
    placement.W1 = dotsX(sheet.Left) - metrics.PrintableLeft;
    placement.W2 = dotsX(sheet.PitchX) - placement.W;
    placement.H = dotsY(sheet.Height);
    placement.H1 = dotsY(sheet.Top) - metrics.PrintableTop;
    placement.H2 = dotsY(sheet.PitchY) - placement.H;
    placement.Cols = sheet.Cols;
    placement.Rows = sheet.Rows;
    placement.ColumnSpans =
        Spans(sheet.Left, sheet.Width, sheet.PitchX, sheet.Cols, metrics.ResolutionX,
              metrics.PrintableLeft, metrics.PageWidth, placement.LostColumns);
    placement.RowSpans =
        Spans(sheet.Top, sheet.Height, sheet.PitchY, sheet.Rows, metrics.ResolutionY,
              metrics.PrintableTop, metrics.PageHeight, placement.LostRows);
    return placement;
}

void ApplyPlacement(TTxm& txm, const TSheetPlacement& placement) {
    txm.W = placement.W;
    txm.W1 = placement.W1;
    txm.W2 = placement.W2;
    txm.H = placement.H;
    txm.H1 = placement.H1;
    txm.H2 = placement.H2;
    txm.Cols = placement.Cols;
    txm.Rows = placement.Rows;
}

void UseLabelEdges(TPageGrid& grid, const TSheetPlacement& placement) {
    grid.ColumnSpans = placement.ColumnSpans;
    grid.RowSpans = placement.RowSpans;
}

std::string LostLabelsText(const TSheetPlacement& placement, const TLostLabelWords& words) {
    std::string text;
    const auto add = [&](const std::vector<std::int32_t>& numbers, const std::string& format) {
        for (std::int32_t n : numbers) {
            if (!text.empty()) text += words.Separator;
            text += FillArguments(format, {std::to_string(n)});
        }
    };
    add(placement.LostColumns, words.Column);
    add(placement.LostRows, words.Row);
    if (text.empty()) return text;
    return FillArguments(words.Sentence, {text});
}
