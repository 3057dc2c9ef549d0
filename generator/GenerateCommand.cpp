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
                       std::string message) {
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
        return Failure(std::move(check), GeneratorField::StartCode, "请输入起始条形码");
    }
    if (!IsPositionWithin(fields.startPos, code.size())) {
        return Failure(std::move(check), GeneratorField::StartPos, "请输入正确的起始位置数");
    }
    if (!IsPositionWithin(fields.stopPos, code.size())) {
        return Failure(std::move(check), GeneratorField::StopPos, "请输入正确的结束位置数");
    }
    const std::string quantityText = TrimBlanks(fields.quantity);
    if (quantityText.empty()) {
        return Failure(std::move(check), GeneratorField::Quantity, "请输入正确的数量");
    }
    const auto quantity = ParseInteger(quantityText);
    if (!quantity) {
        return Failure(std::move(check), std::nullopt,
                       "'" + quantityText + "' is not a valid integer value");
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
