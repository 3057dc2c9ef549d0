#include "barcode/NormalisedCode.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "barcode/Encoders.h"
#include "barcode/Gs1ElementString.h"
#include "text/PlainText.h"

namespace {

// A symbology of GS1 numbers: its name in messages, how many digits it
// takes with its check digit, and whether an add-on may follow.
struct TRetailRule {
    std::string_view Name;
    std::size_t Digits;
    bool AddOns;
};

std::optional<TRetailRule> RetailRule(TBarcodeType typ) {
    switch (typ) {
        case bcCodeEAN13:
            return TRetailRule{"EAN-13", 13, true};
        case bcCodeEAN8:
            return TRetailRule{"EAN-8", 8, true};
        case bcCodeUPCA:
            return TRetailRule{"UPC-A", 12, true};
        case bcCodeUPCE:
            return TRetailRule{"UPC-E", 8, true};
        case bcCodeITF14:
            return TRetailRule{"ITF-14", 14, false};
        default:
            return std::nullopt;
    }
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

[[noreturn]] void Refuse(MessageKind kind, std::string_view name,
                         std::vector<std::string> more = {}) {
    std::vector<std::string> args{std::string(name)};
    for (std::string& arg : more) args.push_back(std::move(arg));
    throw EBarcodeError(TMessage{kind, std::move(args)});
}

// The UPC-A number that a UPC-E number ("0" or "1" and six digits) stands
// for: the sixth digit says where the zeros were taken out.
std::string UpcAOfUpcE(std::string_view e) {
    const std::string_view d = e.substr(1, 6);
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on chains of
    // string operator+ in optimised builds.
    std::string a(1, e[0]);
    switch (d[5]) {
        case '0':
        case '1':
        case '2':
            a.append(d.substr(0, 2)).append(1, d[5]).append("0000").append(d.substr(2, 3));
            break;
        case '3':
            a.append(d.substr(0, 3)).append("00000").append(d.substr(3, 2));
            break;
        case '4':
            a.append(d.substr(0, 4)).append("00000").append(1, d[4]);
            break;
        default:
            a.append(d.substr(0, 5)).append("0000").append(1, d[5]);
            break;
    }
    return a;
}

// The digits of the number with their check digit.
std::string CheckedNumber(TBarcodeType typ, const TRetailRule& rule, std::string digits) {
    if (typ == bcCodeUPCE) {
        const std::size_t given = digits.size();
        if (given < 6 || given > 8) Refuse(MessageKind::CodeWrongLength, rule.Name, {"6", "8"});
        if (given == 6) digits.insert(digits.begin(), '0');
        if (digits[0] != '0' && digits[0] != '1')
            Refuse(MessageKind::CodeBadNumberSystem, rule.Name, {std::string(1, digits[0])});
        const char expected = Gs1CheckDigit(UpcAOfUpcE(digits));
        if (digits.size() == 7) return digits + expected;
        if (digits.back() != expected)
            Refuse(MessageKind::CodeWrongCheckDigit, rule.Name,
                   {std::string(1, expected), std::string(1, digits.back())});
        return digits;
    }
    if (digits.size() + 1 == rule.Digits) return digits + Gs1CheckDigit(digits);
    if (digits.size() != rule.Digits)
        Refuse(MessageKind::CodeWrongLength, rule.Name,
               {std::to_string(rule.Digits - 1), std::to_string(rule.Digits)});
    const char expected = Gs1CheckDigit(std::string_view(digits).substr(0, rule.Digits - 1));
    if (digits.back() != expected)
        Refuse(MessageKind::CodeWrongCheckDigit, rule.Name,
               {std::string(1, expected), std::string(1, digits.back())});
    return digits;
}

std::string NormalisedRetailCode(TBarcodeType typ, const TRetailRule& rule, std::string_view text) {
    const std::string trimmed = TrimBlanks(text);
    const std::size_t plus = trimmed.find('+');
    const std::string_view number = std::string_view(trimmed).substr(0, plus);
    if (plus != std::string::npos && !rule.AddOns)
        Refuse(MessageKind::CodeAddOnNotTaken, rule.Name);
    const std::string_view addOn =
        plus == std::string::npos ? std::string_view() : std::string_view(trimmed).substr(plus + 1);
    if (!AllDigits(number) || !AllDigits(addOn)) Refuse(MessageKind::CodeNotNumeric, rule.Name);
    std::string checked = CheckedNumber(typ, rule, std::string(number));
    if (plus == std::string::npos) return checked;
    if (addOn.size() != 2 && addOn.size() != 5)
        Refuse(MessageKind::CodeBadAddOn, rule.Name, {std::string(addOn)});
    return checked.append(1, '+').append(addOn);
}

}  // namespace

std::optional<std::string> NormalisedCode(TBarcodeType typ, std::string_view text) {
    if (const std::optional<TRetailRule> rule = RetailRule(typ))
        return NormalisedRetailCode(typ, *rule, text);
    if (typ == bcCodeGS1_128) return NormalisedElementString("GS1-128", text);
    if (typ == bcCodeGS1DataMatrix) return NormalisedElementString("GS1 DataMatrix", text);
    return std::nullopt;
}
