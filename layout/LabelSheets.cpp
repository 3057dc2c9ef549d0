#include "layout/LabelSheets.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "text/PlainText.h"

extern const char* const LabelSheetData;

namespace {

constexpr std::array<TSheetPaper, 2> Papers = {{
    {"A4", 210'000'000, 297'000'000},
    {"Letter", 215'900'000, 279'400'000},
}};

// Splits at every '|' and trims each field.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t begin = 0;
    while (true) {
        const std::size_t bar = line.find('|', begin);
        fields.push_back(TrimBlanks(line.substr(begin, bar - begin)));
        if (bar == std::string_view::npos) return fields;
        begin = bar + 1;
    }
}

// "12", "12.5" or "2.625in": whole nanometres, rounded to the nearest.
std::optional<std::int64_t> Length(std::string_view text) {
    std::int64_t unit = 1'000'000;  // nanometres per millimetre
    if (text.ends_with("in")) {
        unit = NanometresPerInch;
        text.remove_suffix(2);
    } else if (text.ends_with("mm")) {
        text.remove_suffix(2);
    }
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const auto digitsOnly = [](std::string_view digits) {
        return std::all_of(digits.begin(), digits.end(),
                           [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > 6 || fraction.size() > 6 || !digitsOnly(whole) ||
        !digitsOnly(fraction) || (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    std::int64_t millionths = 0;
    for (char c : whole) millionths = millionths * 10 + (c - '0');
    for (std::size_t i = 0; i < 6; ++i)
        millionths = millionths * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    return (millionths * unit + 500'000) / 1'000'000;
}

std::optional<std::int32_t> Count(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > 100)
        return std::nullopt;
    return value;
}

ESheetDataError LineError(std::size_t lineNumber, MessageKind kind, const std::string& what = {}) {
    std::vector<std::string> args{std::to_string(lineNumber)};
    if (!what.empty()) args.push_back(what);
    return ESheetDataError(TMessage{kind, std::move(args)});
}

TLabelSheet SheetOfLine(std::string_view line, std::size_t lineNumber) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() != 10) throw LineError(lineNumber, MessageKind::SheetFieldCount);
    TLabelSheet sheet;
    sheet.Name = fields[0];
    if (sheet.Name.empty() || sheet.Name == CustomSheetName)
        throw LineError(lineNumber, MessageKind::SheetBadName);
    const auto paper = std::find_if(Papers.begin(), Papers.end(),
                                    [&](const TSheetPaper& p) { return p.Name == fields[1]; });
    if (paper == Papers.end())
        throw LineError(lineNumber, MessageKind::SheetUnknownPaper, fields[1]);
    sheet.Paper = fields[1];
    sheet.PaperWidth = paper->Width;
    sheet.PaperHeight = paper->Height;
    const auto cols = Count(fields[2]);
    const auto rows = Count(fields[3]);
    if (!cols || !rows) throw LineError(lineNumber, MessageKind::SheetBadCount);
    sheet.Cols = *cols;
    sheet.Rows = *rows;
    std::array<std::int64_t*, 6> lengths = {&sheet.Width, &sheet.Height, &sheet.Top,
                                            &sheet.Left,  &sheet.PitchX, &sheet.PitchY};
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const auto length = Length(fields[4 + i]);
        if (!length) throw LineError(lineNumber, MessageKind::SheetBadLength, fields[4 + i]);
        *lengths[i] = *length;
    }
    if (sheet.Width == 0 || sheet.Height == 0 || sheet.PitchX < sheet.Width ||
        sheet.PitchY < sheet.Height)
        throw LineError(lineNumber, MessageKind::SheetBadLabel);
    if (sheet.Left + (sheet.Cols - 1) * sheet.PitchX + sheet.Width > sheet.PaperWidth ||
        sheet.Top + (sheet.Rows - 1) * sheet.PitchY + sheet.Height > sheet.PaperHeight)
        throw LineError(lineNumber, MessageKind::SheetLabelOffPaper);
    return sheet;
}

}  // namespace

std::vector<TLabelSheet> ParseLabelSheets(std::string_view text) {
    std::vector<TLabelSheet> sheets;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string line = TrimBlanks(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        TLabelSheet sheet = SheetOfLine(line, lineNumber);
        if (std::any_of(sheets.begin(), sheets.end(),
                        [&](const TLabelSheet& s) { return s.Name == sheet.Name; }))
            throw LineError(lineNumber, MessageKind::SheetNameTwice, sheet.Name);
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

const std::vector<TLabelSheet>& LabelSheets() {
    static const std::vector<TLabelSheet> sheets = ParseLabelSheets(LabelSheetData);
    return sheets;
}

const TLabelSheet* FindLabelSheet(std::string_view name) {
    const std::vector<TLabelSheet>& sheets = LabelSheets();
    const auto found = std::find_if(sheets.begin(), sheets.end(),
                                    [&](const TLabelSheet& s) { return s.Name == name; });
    return found == sheets.end() ? nullptr : &*found;
}

const TSheetPaper* FindSheetPaper(std::string_view name) {
    const auto found = std::find_if(Papers.begin(), Papers.end(), [&](const TSheetPaper& p) {
        return SameTextIgnoringCase(p.Name, name);
    });
    return found == Papers.end() ? nullptr : &*found;
}

std::vector<std::string_view> SheetPaperNames() {
    std::vector<std::string_view> names;
    for (const TSheetPaper& paper : Papers) names.push_back(paper.Name);
    return names;
}
