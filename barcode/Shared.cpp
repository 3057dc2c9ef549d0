#include <string>

#include "barcode/Elements.h"
#include "barcode/Encoders.h"

void AppendModules(std::string& pattern, std::string_view modules) {
    bool bar = true;
    for (char digit : modules) {
        pattern += static_cast<char>(bar ? digit + 4 : digit - 1);
        bar = !bar;
    }
}

std::string ModulesToPattern(std::string_view modules) {
    std::string pattern;
    pattern.reserve(modules.size());
    AppendModules(pattern, modules);
    return pattern;
}

int DigitSum(int n) {
    int sum = 0;
    for (; n > 0; n /= 10) sum += n % 10;
    return sum;
}

void ThrowBarcodeError(std::string_view messageAfterClassName) {
    throw EBarcodeError(std::string("TBarcode").append(messageAfterClassName));
}

void ThrowBadData(std::string_view symbology, std::string_view text) {
    constexpr std::string_view start = "TBarcode:";
    constexpr std::string_view badData = " bad Data <";
    std::string message;
    message.reserve(start.size() + symbology.size() + badData.size() + text.size() + 1);
    message.append(start).append(symbology).append(badData).append(text).append(1, '>');
    throw EBarcodeError(message);
}

void ThrowInternalError() {
    ThrowBarcodeError(": internal Error");
}
