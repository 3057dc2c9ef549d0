#include "layout/LabelEntries.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "barcode/Barcode.h"
#include "barcode/NormalisedCode.h"
#include "barcode/ZintEncoder.h"
#include "layout/ListEntries.h"
#include "text/PlainText.h"

namespace {

// A template compiled against the table's columns: literal text and column
// indices (from 0), in order.
using TemplatePiece = std::variant<std::string, std::size_t>;
using CompiledTemplate = std::vector<TemplatePiece>;

struct Compiled {
    CompiledTemplate Pieces;
    std::vector<TListFinding> Findings;
};

TListFinding TemplateError(std::int64_t line, std::string value, TMessage reason) {
    return {line, 0, std::move(value), std::move(reason), ListFindingKind::Error};
}

Compiled CompileTemplate(std::string_view text, const std::vector<std::string>& header,
                         std::int64_t headerLine) {
    Compiled result;
    std::string literal;
    const auto unpaired = [&] {
        result.Findings.push_back(
            TemplateError(headerLine, std::string(text),
                          TMessage{MessageKind::TableBadTemplate, {std::string(text)}}));
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            literal += c;
            ++at;
            continue;
        }
        if (c == '}') {
            unpaired();
            return result;
        }
        if (c != '{') {
            literal += c;
            continue;
        }
        const std::size_t close = text.find('}', at + 1);
        const std::size_t nextOpen = text.find('{', at + 1);
        if (close == std::string_view::npos || nextOpen < close) {
            unpaired();
            return result;
        }
        const std::string_view reference = text.substr(at + 1, close - at - 1);
        const std::optional<std::size_t> column = ColumnOf(reference, header);
        // A number needs no header; it is checked against each row.
        if (!column || (!IsDigits(TrimBlanks(reference)) && *column >= header.size())) {
            result.Findings.push_back(
                TemplateError(headerLine, std::string(reference),
                              TMessage{MessageKind::TableUnknownColumn, {std::string(reference)}}));
        } else {
            if (!literal.empty()) result.Pieces.emplace_back(std::move(literal));
            literal.clear();
            result.Pieces.emplace_back(*column);
        }
        at = close;
    }
    if (!literal.empty()) result.Pieces.emplace_back(std::move(literal));
    return result;
}

// A cell within a caption: one line, its breaks turned into blanks.
std::string OneLine(std::string_view cell) {
    std::string line(cell);
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '\r' && at + 1 < line.size() && line[at + 1] == '\n') line.erase(at + 1, 1);
        if (line[at] == '\r' || line[at] == '\n') line[at] = ' ';
    }
    return line;
}

// Fills a template from a row; the first column the row lacks, if any.
std::optional<std::size_t> Fill(const CompiledTemplate& pieces,
                                const std::vector<std::string>& cells, bool oneLine,
                                std::string& out) {
    out.clear();
    for (const TemplatePiece& piece : pieces) {
        if (const auto* literal = std::get_if<std::string>(&piece)) {
            out += *literal;
            continue;
        }
        const std::size_t column = std::get<std::size_t>(piece);
        if (column >= cells.size()) return column;
        out += oneLine ? OneLine(cells[column]) : cells[column];
    }
    return std::nullopt;
}

std::optional<std::int32_t> QuantityOf(std::string_view cell) {
    const std::string text = TrimBlanks(cell);
    if (!IsDigits(text) || text.size() > 4) return std::nullopt;
    const int value = std::stoi(text);
    if (value < 1 || value > MaxLineQuantity) return std::nullopt;
    return value;
}

// Why the symbology refuses a code, if it does: its standard's rules
// (characters, length, check digit) and, for the symbologies drawn here,
// its own encoder. libzint's other refusals are found as the symbols are
// drawn, as they always were: encoding them twice would cost the run.
class CodeChecker {
public:
    explicit CodeChecker(TBarcodeType type) : FType(type) {
        FBarcode.setTyp(type);
        FBarcode.setModul(2);
    }
    std::optional<TMessage> Refusal(std::string_view code) {
        try {
            std::optional<std::string> normalised = NormalisedCode(FType, code);
            if (IsZintSymbology(FType)) return std::nullopt;
            FBarcode.setText(normalised ? std::move(*normalised) : std::string(code));
            FBarcode.BuildPattern();
        } catch (const EBarcodeError& error) {
            return error.Message();
        }
        return std::nullopt;
    }

private:
    TBarcodeType FType;
    TBarcode FBarcode;
};

void CheckCode(CodeChecker& checker, std::string_view code, std::int64_t line, std::int32_t column,
               std::vector<TListFinding>& findings) {
    if (code.empty()) {
        findings.push_back(
            {line, column, {}, TMessage{MessageKind::ListEmptyCode, {}}, ListFindingKind::Warning});
        return;
    }
    if (std::optional<TMessage> refusal = checker.Refusal(code))
        findings.push_back(
            {line, column, std::string(code), std::move(*refusal), ListFindingKind::RefusedCode});
}

// The code's role: a template with braces, else one column's reference.
std::string CodeTemplate(const std::string& codeColumn) {
    if (TrimBlanks(codeColumn).empty()) return "{1}";
    if (codeColumn.find_first_of("{}") != std::string::npos) return codeColumn;
    return "{" + codeColumn + "}";
}

std::array<Compiled, CaptionLineCount> CompileCaptions(const TTxm& txm,
                                                       const std::vector<std::string>& header,
                                                       std::int64_t headerLine) {
    std::array<Compiled, CaptionLineCount> captions;
    for (std::size_t i = 0; i < CaptionLineCount; ++i)
        captions[i] = CompileTemplate(txm.Captions[i].Template, header, headerLine);
    return captions;
}

std::int32_t ColumnNumber(std::size_t index) {
    return static_cast<std::int32_t>(std::min<std::size_t>(index + 1, INT32_MAX));
}

}  // namespace

bool TLabelList::HasErrors() const {
    return std::any_of(Findings.begin(), Findings.end(), [](const TListFinding& finding) {
        return finding.Kind == ListFindingKind::Error;
    });
}

bool HasCaptions(const TTxm& txm) {
    return std::any_of(txm.Captions.begin(), txm.Captions.end(),
                       [](const TCaptionLine& caption) { return !caption.Template.empty(); });
}

TLabelList TableLabels(const TTableRows& table, const TTxm& txm) {
    TLabelList list;
    list.Findings = table.Findings;
    const std::int64_t headerLine = table.Header.empty() ? 0 : 1;
    Compiled code = CompileTemplate(CodeTemplate(txm.CodeColumn), table.Header, headerLine);
    std::array<Compiled, CaptionLineCount> captions =
        CompileCaptions(txm, table.Header, headerLine);
    // No column when the layout names none, or one the table lacks.
    constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
    std::size_t quantityColumn = kNoColumn;
    const std::string quantityName = TrimBlanks(txm.QuantityColumn);
    if (!quantityName.empty()) {
        const std::optional<std::size_t> named = ColumnOf(quantityName, table.Header);
        if (named && (IsDigits(quantityName) || *named < table.Header.size()))
            quantityColumn = *named;
        else
            list.Findings.push_back(
                TemplateError(headerLine, quantityName,
                              TMessage{MessageKind::TableUnknownColumn, {quantityName}}));
    }
    std::vector<TListFinding> roleErrors = std::move(code.Findings);
    for (Compiled& caption : captions)
        roleErrors.insert(roleErrors.end(), caption.Findings.begin(), caption.Findings.end());
    list.Findings.insert(list.Findings.end(), roleErrors.begin(), roleErrors.end());
    // With a role that names no column, no row can be read as meant.
    if (!roleErrors.empty() || (!quantityName.empty() && quantityColumn == kNoColumn)) return list;

    CodeChecker checker(txm.Type);
    // The column a whole-code reference reads, for the findings about it.
    const std::int32_t codeColumn =
        code.Pieces.size() == 1 && std::holds_alternative<std::size_t>(code.Pieces.front())
            ? ColumnNumber(std::get<std::size_t>(code.Pieces.front()))
            : 0;
    list.Entries.reserve(table.Rows.size());
    const auto missing = [&](const TTableRow& row, std::size_t column) {
        const std::string name =
            column < table.Header.size() ? table.Header[column] : std::to_string(column + 1);
        list.Findings.push_back({row.Line,
                                 ColumnNumber(column),
                                 {},
                                 TMessage{MessageKind::TableMissingColumn, {name}},
                                 ListFindingKind::Error});
    };
    for (const TTableRow& row : table.Rows) {
        TLabelEntry entry;
        entry.Line = row.Line;
        bool complete = true;
        if (const auto lacking = Fill(code.Pieces, row.Cells, false, entry.Code)) {
            missing(row, *lacking);
            complete = false;
        }
        if (quantityColumn != kNoColumn) {
            if (quantityColumn >= row.Cells.size()) {
                missing(row, quantityColumn);
                complete = false;
            } else if (const auto quantity = QuantityOf(row.Cells[quantityColumn])) {
                entry.Copies = *quantity;
            } else {
                list.Findings.push_back(
                    {row.Line, ColumnNumber(quantityColumn), row.Cells[quantityColumn],
                     TMessage{MessageKind::TableBadQuantity, {std::to_string(MaxLineQuantity)}},
                     ListFindingKind::Error});
                complete = false;
            }
        }
        for (std::size_t i = 0; i < CaptionLineCount; ++i) {
            if (const auto lacking = Fill(captions[i].Pieces, row.Cells, true, entry.Captions[i])) {
                missing(row, *lacking);
                complete = false;
            }
        }
        if (!complete) continue;
        CheckCode(checker, entry.Code, row.Line, codeColumn, list.Findings);
        list.Entries.push_back(std::move(entry));
    }
    return list;
}

namespace {

// A plain list's line as its entry, or the finding of its bad quantity.
std::optional<TListEntry> PlainEntry(const std::string& line, std::size_t index,
                                     bool perLineQuantity, std::vector<TListFinding>& findings) {
    try {
        return ListEntry(line, index, perLineQuantity);
    } catch (const EQuantityError& error) {
        // The message names the line and the quantity as given.
        const std::vector<std::string>& args = error.Message().Args;
        findings.push_back(
            {static_cast<std::int64_t>(index) + 1, 2, args.size() > 1 ? args[1] : "",
             TMessage{MessageKind::TableBadQuantity, {std::to_string(MaxLineQuantity)}},
             ListFindingKind::Error});
        return std::nullopt;
    }
}

}  // namespace

std::vector<TListFinding> CheckPlainList(const std::vector<std::string>& lines, const TTxm& txm,
                                         bool perLineQuantity) {
    std::vector<TListFinding> findings;
    CodeChecker checker(txm.Type);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<TListEntry> entry = PlainEntry(lines[i], i, perLineQuantity, findings);
        // Blank lines have their own warning.
        if (entry && !entry->Text.empty())
            CheckCode(checker, entry->Text, static_cast<std::int64_t>(i) + 1, 0, findings);
    }
    return findings;
}

TLabelList PlainLabels(const std::vector<std::string>& lines, const TTxm& txm,
                       bool perLineQuantity) {
    TLabelList list;
    const std::vector<std::string> noHeader;
    std::array<Compiled, CaptionLineCount> captions = CompileCaptions(txm, noHeader, 0);
    for (Compiled& caption : captions)
        list.Findings.insert(list.Findings.end(), caption.Findings.begin(), caption.Findings.end());
    CodeChecker checker(txm.Type);
    list.Entries.reserve(lines.size());
    std::vector<std::string> cells(1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<TListEntry> entry =
            PlainEntry(lines[i], i, perLineQuantity, list.Findings);
        if (!entry) continue;
        const auto line = static_cast<std::int64_t>(i) + 1;
        TLabelEntry label{std::string(entry->Text), entry->Copies, line, {}};
        cells[0] = label.Code;
        for (std::size_t c = 0; c < CaptionLineCount; ++c)
            if (const auto lacking = Fill(captions[c].Pieces, cells, true, label.Captions[c]))
                list.Findings.push_back(
                    {line,
                     ColumnNumber(*lacking),
                     {},
                     TMessage{MessageKind::TableMissingColumn, {std::to_string(*lacking + 1)}},
                     ListFindingKind::Error});
        if (!label.Code.empty()) CheckCode(checker, label.Code, line, 0, list.Findings);
        list.Entries.push_back(std::move(label));
    }
    return list;
}

std::optional<std::size_t> ColumnOf(std::string_view reference,
                                    const std::vector<std::string>& header) {
    const std::string name = TrimBlanks(reference);
    if (IsDigits(name)) {
        if (name.size() > 9) return std::nullopt;
        const std::size_t number = std::stoul(name);
        if (number == 0) return std::nullopt;
        return number - 1;
    }
    for (std::size_t i = 0; i < header.size(); ++i)
        if (TrimBlanks(header[i]) == name) return i;
    return std::nullopt;
}
