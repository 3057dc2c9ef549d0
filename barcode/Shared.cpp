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
    throw EBarcodeError("TBarcode" + std::string(messageAfterClassName));
}

void ThrowInternalError() {
    ThrowBarcodeError(": internal Error");
}
