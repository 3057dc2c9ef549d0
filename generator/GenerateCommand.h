#pragma once

#include <optional>
#include <string>

#include "generator/GeneratorFields.h"
#include "text/Export.h"
#include "text/Message.h"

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
    TMessage message;
};

TARROWBY_EXPORT GeneratorCheck CheckGeneratorFields(const GeneratorFieldTexts& fields);
