#pragma once

#include <optional>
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

// The checked inputs of one run, ready for GenerateSequence.
struct GeneratorRequest {
    std::string startCode;
    int startPos = 0;
    int stopPos = 0;
    int quantity = 0;
    int rule = 0;
};

// The outcome of the generate command's checks. The start code field always
// takes `trimmedStartCode`. When a check fails, `request` is empty,
// `message` is the error to show and `focus` the field that gets the
// keyboard focus (none: the focus stays where it is).
struct GeneratorCheck {
    std::string trimmedStartCode;
    std::optional<GeneratorRequest> request;
    std::optional<GeneratorField> focus;
    std::string message;
};

GeneratorCheck CheckGeneratorFields(const GeneratorFieldTexts& fields);
