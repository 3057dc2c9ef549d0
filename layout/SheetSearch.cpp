#include "layout/SheetSearch.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <regex>

namespace {

std::string Lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

struct TSizeQuery {
    double Width = 0, Height = 0;
    // Nanometres per unit to try: one when the user named the unit.
    std::vector<double> Units;
};

double Number(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double UnitOf(const std::string& unit) {
    if (unit == "mm") return 1e6;
    if (unit == "cm") return 1e7;
    return static_cast<double>(NanometresPerInch);  // "in" or '"'
}

// Takes the first size out of the lowered query and returns it.
std::optional<TSizeQuery> TakeSize(std::string& query) {
    static const std::regex size(
        R"((\d+(?:[.,]\d+)?)\s*(mm|cm|in|")?\s*(?:x|\*|\xC3\x97)\s*(\d+(?:[.,]\d+)?)\s*(mm|cm|in|")?)");
    std::smatch match;
    if (!std::regex_search(query, match, size)) return std::nullopt;
    TSizeQuery found;
    found.Width = Number(match[1]);
    found.Height = Number(match[3]);
    const std::string unit = match[4].matched ? match[4].str() : match[2].str();
    if (unit.empty())
        found.Units = {1e6, static_cast<double>(NanometresPerInch)};
    else
        found.Units = {UnitOf(unit)};
    query = match.prefix().str() + " " + match.suffix().str();
    return found;
}

// Lowered, blanks at the ends gone and every run of blanks one space.
std::string Normalised(std::string_view text) {
    std::string result;
    for (const char c : Lowered(text)) {
        const bool blank = c == ' ' || c == '\t';
        if (blank && (result.empty() || result.back() == ' ')) continue;
        result += blank ? ' ' : c;
    }
    if (!result.empty() && result.back() == ' ') result.pop_back();
    return result;
}

bool Near(std::int64_t length, double wanted) {
    return std::fabs(static_cast<double>(length) - wanted) <=
           static_cast<double>(SheetSizeTolerance);
}

bool SizeMatches(const TLabelSheet& sheet, const TSizeQuery& size) {
    return std::any_of(size.Units.begin(), size.Units.end(), [&](double unit) {
        const double w = size.Width * unit, h = size.Height * unit;
        return (Near(sheet.Width, w) && Near(sheet.Height, h)) ||
               (Near(sheet.Width, h) && Near(sheet.Height, w));
    });
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (c == ' ' || c == '\t' || c == ',' || c == ';') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

bool WordMatches(const TLabelSheet& sheet, const std::string& word) {
    const auto holds = [&](const std::string& field) {
        return Lowered(field).find(word) != std::string::npos;
    };
    // A built-in sheet has neither brand nor part: its name says what it is.
    return holds(sheet.Brand) || holds(sheet.Part) || holds(sheet.Paper) ||
           (sheet.Part.empty() && holds(sheet.Name)) ||
           std::any_of(sheet.Equivalents.begin(), sheet.Equivalents.end(), holds);
}

// Up to `decimals` places, without trailing zeros.
std::string Decimal(std::int64_t nanometres, std::int64_t perUnit, int decimals) {
    std::int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const std::int64_t scaled = (nanometres * scale + perUnit / 2) / perUnit;
    std::string text = std::to_string(scaled / scale);
    std::string fraction = std::to_string(scaled % scale);
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

}  // namespace

std::vector<const TLabelSheet*> FindSheets(const std::vector<TLabelSheet>& sheets,
                                           std::string_view query) {
    std::string rest = Lowered(query);
    const std::optional<TSizeQuery> size = TakeSize(rest);
    const std::vector<std::string> words = Words(rest);
    std::vector<const TLabelSheet*> found;
    for (const TLabelSheet& sheet : sheets) {
        if (size && !SizeMatches(sheet, *size)) continue;
        if (std::all_of(words.begin(), words.end(),
                        [&](const std::string& word) { return WordMatches(sheet, word); }))
            found.push_back(&sheet);
    }
    return found;
}

std::string LabelSizeText(const TLabelSheet& sheet) {
    const std::int64_t perUnit = sheet.Inches ? NanometresPerInch : 1'000'000;
    const int decimals = sheet.Inches ? 4 : 2;
    const std::string unit = sheet.Inches ? " in" : " mm";
    if (sheet.Round) return "Ø " + Decimal(sheet.Width, perUnit, decimals) + unit;
    return Decimal(sheet.Width, perUnit, decimals) + " × " +
           Decimal(sheet.Height, perUnit, decimals) + unit;
}

TMessage SheetEntry(const TLabelSheet& sheet) {
    const std::string name =
        sheet.Part.empty() ? sheet.Name
                           : (sheet.Brand.empty() ? sheet.Part : sheet.Brand + " " + sheet.Part);
    return TMessage{
        MessageKind::SheetEntry,
        {name, LabelSizeText(sheet), std::to_string(std::int64_t{sheet.Cols} * sheet.Rows)}};
}

std::vector<const TLabelSheet*> SheetsNamed(const std::vector<TLabelSheet>& sheets,
                                            std::string_view name) {
    const std::string wanted = Normalised(name);
    std::vector<const TLabelSheet*> named;
    if (wanted.empty()) return named;
    for (const TLabelSheet& sheet : sheets) {
        const bool byPart =
            !sheet.Part.empty() && (Normalised(sheet.Part) == wanted ||
                                    Normalised(sheet.Brand + " " + sheet.Part) == wanted);
        if (byPart || Normalised(sheet.Name) == wanted) named.push_back(&sheet);
    }
    return named;
}
