#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/Export.h"

// The codes of one run and the code that would follow its last one.
struct SequenceRun {
    std::vector<std::string> lines;
    std::string next;
};

// The start code cut into the parts that one run keeps (prefix, suffix) and
// counts (the counter text, padded to `width` digits).
struct CounterCut {
    std::string prefix;
    std::string counterText;
    std::string suffix;
    std::int64_t width = 0;
};

// Substring with 1-based index: an index below 1 counts as 1, an index past
// the end or a negative count gives empty text, a count past the end stops
// at the end.
std::string SubText(std::string_view text, std::int64_t index, std::int64_t count);

// Cuts the start code at the counter positions, counted in bytes from its
// right-hand end (1 = the last byte).
CounterCut CutStartCode(std::string_view startCode, std::int64_t startPos, std::int64_t stopPos);

// One code: prefix, the value padded with at most 16 zeros to the counter
// width (a minus sign stays inside the padding), suffix.
std::string FormatCounter(const CounterCut& cut, std::int64_t value);

// Rule 1 counts up, 2 down, 3 keeps the value; any other rule counts up.
// A quantity below 1 gives no lines and `next` equal to the start code.
// Throws EConvertError when the counter text is not an integer.
TARROWBY_EXPORT SequenceRun GenerateSequence(const std::string& startCode, int startPos,
                                             int stopPos, int quantity, int rule);
