#include "generator/GenerateCommand.h"

#include <cstdint>
#include <optional>

#include "text/IntegerText.h"
#include "text/PlainText.h"

namespace {

bool IsPositionWithin(const std::string& text, std::size_t codeLength) {
    const auto position = ParseInteger(TrimBlanks(text));
    return position && *position <= static_cast<std::int64_t>(codeLength);
}

GeneratorCheck Failure(GeneratorCheck check, std::optional<GeneratorField> focus,
                       TMessage message) {
    check.focus = focus;
    check.message = std::move(message);
    return check;
}

}  // namespace

GeneratorCheck CheckGeneratorFields(const GeneratorFieldTexts& fields) {
    GeneratorCheck check;
    check.trimmedStartCode = TrimBlanks(fields.startCode);
    const std::string& code = check.trimmedStartCode;

    if (code.empty()) {
        return Failure(std::move(check), GeneratorField::StartCode,
                       TMessage{MessageKind::NoStartCode, {}});
    }
    if (!IsPositionWithin(fields.startPos, code.size())) {
        return Failure(std::move(check), GeneratorField::StartPos,
                       TMessage{MessageKind::BadStartPosition, {}});
    }
    if (!IsPositionWithin(fields.stopPos, code.size())) {
        return Failure(std::move(check), GeneratorField::StopPos,
                       TMessage{MessageKind::BadStopPosition, {}});
    }
    const std::string quantityText = TrimBlanks(fields.quantity);
    if (quantityText.empty()) {
        return Failure(std::move(check), GeneratorField::Quantity,
                       TMessage{MessageKind::BadQuantity, {}});
    }
    const auto quantity = ParseInteger(quantityText);
    if (!quantity) {
        return Failure(std::move(check), std::nullopt,
                       TMessage{MessageKind::NotAnInteger, {quantityText}});
    }

    GeneratorRequest request;
    request.startCode = code;
    request.startPos = *ParseInteger(TrimBlanks(fields.startPos));
    request.stopPos = *ParseInteger(TrimBlanks(fields.stopPos));
    request.quantity = *quantity;
    request.rule = RuleOfSelection(fields.selectedRule);
    check.request = std::move(request);
    return check;
}
