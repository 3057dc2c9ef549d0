#pragma once

#include <string>
#include <string_view>

#include "barcode/Barcode.h"

// Encoders: text in, element pattern out. Each one sees Text after the
// component has checked the type, computed the widths and, for numeric
// symbologies, trimmed the text and checked its digits. Those that write back
// into Text (a leading zero to make pairs) take it by reference.

std::string EncodeInterleaved25(std::string& text);
std::string EncodeIndustrial25(std::string_view text);
std::string EncodeMatrix25(std::string_view text);
std::string EncodeCodabar(std::string_view text);
std::string EncodeMSI(std::string_view text);
std::string EncodePostNet(std::string_view text);
std::string EncodeCode39(std::string_view text, bool checksum);
std::string EncodeCode39Ext(std::string_view text, bool checksum);
std::string EncodeCode128(std::string& text, TBarcodeType typ);
std::string EncodeCode93(std::string_view text);
std::string EncodeCode93Ext(std::string_view text);
std::string EncodeEAN8(std::string_view text, bool checksum);
std::string EncodeEAN13(std::string_view text, bool checksum);
// The 2- or 5-digit add-on that follows an EAN symbol, its gap included.
std::string EncodeEanAddOn(std::string_view digits);

// Returns s with its last digit replaced by the EAN check digit of the others.
std::string EanCheckDigit(std::string_view s);
// The GS1 check digit (the EAN one) that follows these digits.
char Gs1CheckDigit(std::string_view digits);

// Turns a module string ("211412": bar, space, bar, ...) into element codes
// ("605351").
void AppendModules(std::string& pattern, std::string_view modules);
std::string ModulesToPattern(std::string_view modules);

// Sum of the decimal digits of n; 0 for n <= 0.
int DigitSum(int n);

// The component's messages name its class in place of the first "%s"; the
// message value says it in the program's words.
[[noreturn]] void ThrowBarcodeError(std::string_view messageAfterClassName, TMessage message);
// "TBarcode:<symbology> bad Data <text>", made in one piece: the text may be
// a very long line. The message value names the character at `at`.
[[noreturn]] void ThrowBadData(std::string_view symbology, std::string_view text, std::size_t at);

// The character that starts at byte `at`, in quotation marks: a whole UTF-8
// sequence when one starts there, else the byte in hexadecimal (0x09), so
// that a control character or a broken byte can be told in a message.
std::string QuotedCharacter(std::string_view text, std::size_t at);
