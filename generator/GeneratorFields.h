#pragma once

#include <string>

// The fields of the generator, as the window shows them. A masked field hands
// over its text with unfilled positions as blanks.
enum class GeneratorField { StartCode, StartPos, StopPos, Quantity };

struct GeneratorFieldTexts {
    std::string startCode;
    std::string startPos;
    std::string stopPos;
    std::string quantity;
    int selectedRule = -1;  // the selected item of the rule group, -1 for none
};

// The rule group has three items ("递增", "递减", "不变"); the rule is the item
// index + 1, and 0 when nothing is selected, which counts upward.
inline int RuleOfSelection(int selectedItem) {
    return selectedItem >= 0 && selectedItem < 3 ? selectedItem + 1 : 0;
}
