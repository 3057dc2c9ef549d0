#include "layout/ListCount.h"

#include "layout/ListEntries.h"

TListCount CountList(std::string_view listText, bool perLineQuantity) {
    TListCount count;
    // Empty lines wait here until a code follows them: those at the end of
    // the text are no labels.
    std::int64_t pendingEmpty = 0;
    std::size_t start = 0;
    while (start < listText.size()) {
        std::size_t end = start;
        while (end < listText.size() && listText[end] != '\n' && listText[end] != '\r') ++end;
        const std::string_view line = listText.substr(start, end - start);
        // CR LF is one break, as ListLines reads it.
        start = end + (listText.substr(end, 2) == "\r\n" ? 2 : 1);
        if (line.empty()) {
            ++pendingEmpty;
            continue;
        }
        count.Labels += pendingEmpty;
        pendingEmpty = 0;
        const std::optional<TListEntry> entry = TryListEntry(line, perLineQuantity);
        if (!entry) {
            ++count.LinesInError;
            ++count.Labels;
            ++count.Codes;
            continue;
        }
        count.Labels += entry->Copies;
        if (entry->Text.empty()) {
            // A line of a tab and a quantity alone: empty labels, no code.
            continue;
        }
        ++count.Codes;
    }
    return count;
}
