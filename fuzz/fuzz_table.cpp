// Reads arbitrary bytes as a table list, both kinds, with and without a
// header, and turns its rows into labels: rows begin on increasing lines
// within the text, each holds a cell, every finding names a line of the
// text, and a list with no error finding has a label for every row.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/TableList.h"
#include "layout/LabelEntries.h"
#include "layout/ListEntries.h"

namespace {

std::int64_t LineCount(const std::string& text) {
    std::int64_t lines = 1;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        lines += text[at] == '\r' || text[at] == '\n';
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::int64_t lines = LineCount(text);
    TTxm txm;
    txm.Type = bcCode128B;
    txm.QuantityColumn = "2";
    txm.Captions[0].Template = "{1}-{{x}}";
    for (const TableFormat format : {TableFormat::Csv, TableFormat::Tsv}) {
        for (const bool header : {false, true}) {
            const TTableRows table = ParseTable(text, format, header);
            std::int64_t previous = 0;
            for (const TTableRow& row : table.Rows) {
                if (row.Line <= previous || row.Line > lines || row.Cells.empty()) std::abort();
                previous = row.Line;
            }
            const TLabelList labels = TableLabels(table, txm);
            for (const TListFinding& finding : labels.Findings)
                if (finding.Line < 0 || finding.Line > lines) std::abort();
            const bool allLabelled = labels.Entries.size() == table.Rows.size();
            if (!labels.HasErrors() && !allLabelled) std::abort();
            for (const TLabelEntry& entry : labels.Entries)
                if (entry.Copies < 1 || entry.Copies > MaxLineQuantity) std::abort();
        }
    }
    return 0;
}
