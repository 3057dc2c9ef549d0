#include "layout/LayoutBounds.h"

#include <string>

#include "barcode/ZintEncoder.h"
#include "layout/PageGrid.h"

namespace {

struct FieldBounds {
    const char* Label;  // the window's caption of the field
    const char* Key;    // the layout file's key
    std::int32_t TTxm::*Field;
    std::int32_t Least;
    std::int32_t Most;
};

constexpr FieldBounds kLengths[] = {
    {TRANSLATABLE("LayoutField", "宽"), "W", &TTxm::W, 1, MaxLayoutLength},
    {TRANSLATABLE("LayoutField", "高"), "H", &TTxm::H, 1, MaxLayoutLength},
    {TRANSLATABLE("LayoutField", "宽边距"), "W1", &TTxm::W1, -MaxLayoutLength, MaxLayoutLength},
    {TRANSLATABLE("LayoutField", "高边距"), "H1", &TTxm::H1, -MaxLayoutLength, MaxLayoutLength},
    {TRANSLATABLE("LayoutField", "宽间距"), "W2", &TTxm::W2, -MaxLayoutLength, MaxLayoutLength},
    {TRANSLATABLE("LayoutField", "高间距"), "H2", &TTxm::H2, -MaxLayoutLength, MaxLayoutLength},
    {TRANSLATABLE("LayoutField", "列数"), "Cols", &TTxm::Cols, 0, MaxLayoutCount},
    {TRANSLATABLE("LayoutField", "行数"), "Rows", &TTxm::Rows, 0, MaxLayoutCount},
    {TRANSLATABLE("LayoutField", "个数"), "Num", &TTxm::Num, 1, MaxLayoutCount},
    {TRANSLATABLE("LayoutField", "文本间距"), "TextJJ", &TTxm::TextJJ, -MaxLayoutLength,
     MaxLayoutLength},
    {TRANSLATABLE("LayoutField", "尺寸"), "Size", &TTxm::FontSize, 1, MaxFontSize},
};

constexpr FieldBounds kBarHeight{TRANSLATABLE("LayoutField", "高度"), "Height", &TTxm::Height, 1,
                                 MaxLayoutLength};

void Check(const TTxm& txm, const FieldBounds& bounds) {
    const std::int32_t value = txm.*bounds.Field;
    if (value >= bounds.Least && value <= bounds.Most) return;
    throw ELayoutError(TMessage{MessageKind::LayoutFieldOutOfRange,
                                {bounds.Label, bounds.Key, std::to_string(value),
                                 std::to_string(bounds.Least), std::to_string(bounds.Most)}});
}

}  // namespace

void CheckLayoutBounds(const TTxm& txm) {
    for (const FieldBounds& bounds : kLengths) Check(txm, bounds);
    // A two-dimensional symbol is as tall as its rows; the bar height is
    // not used for it.
    if (!IsTwoDimensional(txm.Type)) Check(txm, kBarHeight);
}
