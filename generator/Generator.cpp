#include "generator/Generator.h"

#include <algorithm>
#include <cstdint>

#include "text/IntegerText.h"

namespace {

constexpr std::string_view kZeros = "0000000000000000";

std::int64_t StepOfRule(int rule) {
    switch (rule) {
        case 2:
            return -1;
        case 3:
            return 0;
        default:
            return 1;
    }
}

}  // namespace

std::string SubText(std::string_view text, std::int64_t index, std::int64_t count) {
    const auto length = static_cast<std::int64_t>(text.size());
    index = std::max<std::int64_t>(index, 1);
    if (index > length || count < 0) return {};
    const std::int64_t available = length - index + 1;
    return std::string(text.substr(index - 1, std::min(count, available)));
}

CounterCut CutStartCode(std::string_view startCode, std::int64_t startPos, std::int64_t stopPos) {
    const auto length = static_cast<std::int64_t>(startCode.size());
    CounterCut cut;
    cut.prefix = SubText(startCode, 1, length - stopPos);
    cut.suffix = SubText(startCode, length - startPos + 2, length);
    cut.counterText = SubText(startCode, length - stopPos + 1, stopPos - startPos + 1);
    cut.width = stopPos - startPos + 1;
    return cut;
}

std::string FormatCounter(const CounterCut& cut, std::int64_t value) {
    const std::string digits = std::to_string(value);
    const std::int64_t zeroCount = cut.width - static_cast<std::int64_t>(digits.size());
    return cut.prefix + SubText(kZeros, 1, zeroCount) + digits + cut.suffix;
}

// The counter is carried in 64 bits: a 32-bit counter at its limit goes on
// to the next number instead of wrapping round to the other end.
SequenceRun GenerateSequence(const std::string& startCode, int startPos, int stopPos, int quantity,
                             int rule) {
    SequenceRun run;
    if (quantity < 1) {
        run.next = startCode;
        return run;
    }
    const CounterCut cut = CutStartCode(startCode, startPos, stopPos);
    std::int64_t value = IntegerOrThrow(cut.counterText);
    const std::int64_t step = StepOfRule(rule);
    run.lines.reserve(static_cast<std::size_t>(quantity));
    for (int i = 0; i < quantity; ++i) {
        run.lines.push_back(FormatCounter(cut, value));
        value += step;
    }
    run.next = FormatCounter(cut, value);
    return run;
}
