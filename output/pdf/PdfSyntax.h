#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/IntegerText.h"

// Numbers and strings as a PDF file spells them, appended to `out`.

// An integer-valued number is written without a decimal point; any other
// with at most `decimals` digits after it, trailing zeros dropped.
void AppendNumber(std::string& out, double value, int decimals = 4);

// A text string for the document information: UTF-16BE with its byte order
// mark, in hexadecimal, so that any character survives.
void AppendTextString(std::string& out, std::u16string_view text);

// Two hexadecimal digits per byte.
void AppendHexByte(std::string& out, unsigned char byte);
void AppendHexBytes(std::string& out, const unsigned char* bytes, std::size_t count);
