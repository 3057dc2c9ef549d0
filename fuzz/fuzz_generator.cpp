// Runs the generate command's checks and the run itself on arbitrary field
// texts, and the run alone on arbitrary positions: every outcome is a result
// or a conversion error, and every code keeps the prefix and suffix.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "generator/GenerateCommand.h"
#include "generator/Generator.h"
#include "text/Message.h"
#include "text/IntegerText.h"

namespace {

// The window's quantity field holds at most four digits.
constexpr int kLargestQuantity = 9999;

void CheckRun(const std::string& startCode, int startPos, int stopPos, int quantity, int rule) {
    SequenceRun run;
    try {
        run = GenerateSequence(startCode, startPos, stopPos, quantity, rule);
    } catch (const EConvertError&) {
        if (quantity < 1) std::abort();
        return;
    }
    if (quantity < 1) {
        if (!run.lines.empty() || run.next != startCode) std::abort();
        return;
    }
    if (run.lines.size() != static_cast<std::size_t>(quantity)) std::abort();
    const CounterCut cut = CutStartCode(startCode, startPos, stopPos);
    for (const std::string& line : run.lines) {
        if (!line.starts_with(cut.prefix) || !line.ends_with(cut.suffix)) std::abort();
    }
    if (rule == 3 && run.next != run.lines.front()) std::abort();
}

std::vector<std::string> Fields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < 4) {
        const auto end = text.find('\n', start);
        fields.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    fields.resize(4);
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    const int selectedRule = static_cast<std::int8_t>(data[0]);
    const int startPos = static_cast<std::int8_t>(data[1]);
    const int stopPos = static_cast<std::int8_t>(data[2]);
    const int quantity = data[3] % 64 - 8;
    const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);
    const std::vector<std::string> fields = Fields(text);

    const GeneratorCheck check =
        CheckGeneratorFields({fields[0], fields[1], fields[2], fields[3], selectedRule});
    if (check.request) {
        const GeneratorRequest& request = *check.request;
        if (request.startCode != check.trimmedStartCode || request.startCode.empty()) std::abort();
        if (request.quantity <= kLargestQuantity) {
            CheckRun(request.startCode, request.startPos, request.stopPos, request.quantity,
                     request.rule);
        }
    } else if (MessageText(check.message).empty()) {
        std::abort();
    }

    CheckRun(fields[0], startPos, stopPos, quantity, selectedRule);
    return 0;
}
