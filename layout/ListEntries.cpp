#include "layout/ListEntries.h"

#include <algorithm>
#include <optional>

#include "text/PlainText.h"

namespace {

std::optional<std::int32_t> Quantity(const std::string& text) {
    if (text.empty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::int32_t value = std::stoi(text);
    if (value < 1) return std::nullopt;
    return value;
}

}  // namespace

std::optional<TListEntry> TryListEntry(std::string_view line, bool perLineQuantity) {
    const std::size_t tab = perLineQuantity ? line.rfind('\t') : std::string_view::npos;
    if (tab == std::string_view::npos) return TListEntry{line, 1};
    const auto quantity = Quantity(TrimBlanks(line.substr(tab + 1)));
    if (!quantity) return std::nullopt;
    return TListEntry{line.substr(0, tab), *quantity};
}

TListEntry ListEntry(std::string_view line, std::size_t index, bool perLineQuantity) {
    const std::size_t tab = perLineQuantity ? line.rfind('\t') : std::string_view::npos;
    if (tab == std::string_view::npos) return {line, 1};
    const std::string quantityText = TrimBlanks(line.substr(tab + 1));
    const auto quantity = Quantity(quantityText);
    if (!quantity)
        throw EQuantityError(
            TMessage{MessageKind::BadLineQuantity,
                     {std::to_string(index + 1), quantityText, std::to_string(MaxLineQuantity)}});
    return {line.substr(0, tab), *quantity};
}

std::vector<TListEntry> ListEntries(const std::vector<std::string>& lines, bool perLineQuantity) {
    std::vector<TListEntry> entries;
    entries.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        entries.push_back(ListEntry(lines[i], i, perLineQuantity));
    return entries;
}
