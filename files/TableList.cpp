#include "files/TableList.h"

#include <csv.h>

#include <memory>
#include <utility>

#include "files/FileError.h"
#include "files/FileReplacement.h"
#include "files/TextEncoding.h"
#include "text/PlainText.h"

namespace {

bool EndsWithIgnoringCase(const std::string& name, std::string_view ending) {
    return name.size() >= ending.size() &&
           SameTextIgnoringCase(std::string_view(name).substr(name.size() - ending.size()), ending);
}

// Cells keep their blanks: RFC 4180 counts them as part of the cell.
int NoBlanks(unsigned char) {
    return 0;
}

// The separators outside quotes on the first line that holds any text.
unsigned char CsvSeparator(std::string_view text) {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool quoted = false;
    bool seen = false;
    for (const char c : text) {
        if (c == '\n' && !quoted) {
            if (seen) break;
            continue;
        }
        seen = true;
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        commas += c == ',';
        semicolons += c == ';';
    }
    return semicolons > commas ? ';' : ',';
}

// What libcsv hands over, gathered into rows that know their first line.
struct Gathered {
    TTableRows Table;
    std::vector<std::string> Cells;
    std::int64_t Line = 0;      // the line being parsed
    std::int64_t RowStart = 1;  // the line the row being parsed began on
    bool HeaderPending = false;

    static void Cell(void* data, std::size_t length, void* self) {
        auto* g = static_cast<Gathered*>(self);
        g->Cells.emplace_back(static_cast<const char*>(data), length);
    }
    static void RowEnd(int, void* self) {
        auto* g = static_cast<Gathered*>(self);
        // Every unquoted line break ends a row; an empty line ends one of no
        // cells, which is no row but moves the next row's first line on.
        if (!g->Cells.empty()) {
            if (g->HeaderPending) {
                g->Table.Header = std::move(g->Cells);
                g->HeaderPending = false;
            } else {
                g->Table.Rows.push_back({g->RowStart, std::move(g->Cells)});
            }
            g->Cells.clear();
        }
        g->RowStart = g->Line + 1;
    }
};

// Every CR LF and lone CR becomes LF, so that a line is one break long.
std::string WithLfBreaks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r') {
            if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
            result += '\n';
        } else {
            result += text[at];
        }
    }
    return result;
}

struct ParserDeleter {
    void operator()(csv_parser* parser) const {
        csv_free(parser);
        delete parser;
    }
};

}  // namespace

std::optional<TableFormat> ListTableFormat(const TTxm& txm, const std::string& fileName) {
    const std::string kind = TrimBlanks(txm.Table);
    if (SameTextIgnoringCase(kind, "CSV")) return TableFormat::Csv;
    if (SameTextIgnoringCase(kind, "TSV")) return TableFormat::Tsv;
    if (!kind.empty()) return std::nullopt;
    if (EndsWithIgnoringCase(fileName, ".csv")) return TableFormat::Csv;
    if (EndsWithIgnoringCase(fileName, ".tsv")) return TableFormat::Tsv;
    return std::nullopt;
}

TTableRows ParseTable(std::string_view rawText, TableFormat format, bool hasHeader) {
    const std::string text = WithLfBreaks(rawText);
    std::unique_ptr<csv_parser, ParserDeleter> parser(new csv_parser);
    if (csv_init(parser.get(), CSV_REPALL_NL | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
    csv_set_delim(parser.get(), format == TableFormat::Tsv ? '\t' : CsvSeparator(text));
    csv_set_space_func(parser.get(), NoBlanks);
    Gathered gathered;
    gathered.HeaderPending = hasHeader;
    // Line by line, so that every row knows the line it ends on.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t lineEnd = text.find('\n', at);
        const std::size_t next = lineEnd == std::string::npos ? text.size() : lineEnd + 1;
        ++gathered.Line;
        if (csv_parse(parser.get(), text.data() + at, next - at, Gathered::Cell, Gathered::RowEnd,
                      &gathered) != next - at)
            throw std::bad_alloc();
        at = next;
    }
    // Lenient while reading (a stray quote inside a cell stays a quote), but
    // a quote still open at the end is told: libcsv tells it in strict mode.
    csv_set_opts(parser.get(), CSV_REPALL_NL | CSV_STRICT | CSV_STRICT_FINI);
    if (csv_fini(parser.get(), Gathered::Cell, Gathered::RowEnd, &gathered) != 0) {
        // libcsv keeps the open cell's text to itself: the cells before it
        // are the row, and the finding names the open one.
        const auto column = static_cast<std::int32_t>(gathered.Cells.size() + 1);
        gathered.Table.Findings.push_back({gathered.RowStart,
                                           column,
                                           {},
                                           TMessage{MessageKind::TableUnterminatedQuote, {}},
                                           ListFindingKind::Error});
        if (!gathered.Cells.empty())
            gathered.Table.Rows.push_back({gathered.RowStart, std::move(gathered.Cells)});
    }
    return std::move(gathered.Table);
}

TTableRows ReadTableFile(const std::string& fileName, TableFormat format, bool hasHeader,
                         std::vector<std::int64_t>* badLines) {
    auto bytes = fileName == "-" ? ReadStandardInput() : ReadWholeFile(fileName);
    if (!bytes) throw CannotOpenFile(fileName);
    TDecodedList decoded = DecodeListBytes(std::move(*bytes));
    bytes.reset();
    if (badLines) *badLines = std::move(decoded.BadLines);
    return ParseTable(decoded.Text, format, hasHeader);
}
