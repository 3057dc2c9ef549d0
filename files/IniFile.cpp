#include "files/IniFile.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "files/FileError.h"
#include "files/FileReplacement.h"
#include "files/TextEncoding.h"
#include "text/IntegerText.h"
#include "text/PlainText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimmedBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::string_view> SectionNameOf(std::string_view line) {
    line = TrimmedBlanks(line);
    if (!line.starts_with('[')) return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimmedBlanks(line.substr(1, close - 1));
}

// The position of the "=" of a key line; npos for comments and other lines.
std::size_t EqualsSignOf(std::string_view line) {
    if (TrimmedBlanks(line).starts_with(';')) return std::string_view::npos;
    return line.find('=');
}

std::string_view ValueOf(std::string_view line, std::size_t equalsSign) {
    std::string_view value = TrimmedBlanks(line.substr(equalsSign + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// Quotes a value that reading would otherwise change: one with blanks at
// either end, or one that is itself wrapped in double quotes.
std::string StoredForm(std::string_view value) {
    const bool blankAtEnd = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (blankAtEnd || quoted) return std::string(1, '"').append(value).append(1, '"');
    return std::string(value);
}

std::size_t LineBreakLength(std::string_view text, std::size_t at) {
    if (text[at] == '\r') return at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    return text[at] == '\n' ? 1 : 0;
}

}  // namespace

IniFile::IniFile(std::string fileName) : fileName_(std::move(fileName)) {
    Load();
}

void IniFile::Load() {
    auto bytes = ReadWholeFile(fileName_);
    if (!bytes) {
        // A file that exists but cannot be read must not be replaced by one
        // holding only the keys written now.
        unreadable_ = IsExistingFile(fileName_);
        return;
    }
    // Handed over, not copied.
    std::string text = DecodeFileText(std::move(*bytes));
    bytes.reset();
    std::size_t at = 0;
    if (std::string_view(text).starts_with(kByteOrderMark)) {
        byteOrderMark_ = kByteOrderMark;
        at = kByteOrderMark.size();
    }
    struct Span {
        std::size_t Begin;
        std::size_t Length;
    };
    std::vector<Span> spans;
    std::size_t lineStart = at;
    while (at < text.size()) {
        const std::size_t breakLength = LineBreakLength(text, at);
        if (breakLength == 0) {
            ++at;
            continue;
        }
        spans.push_back({lineStart, at - lineStart});
        lines_.push_back({{}, text.substr(at, breakLength)});
        at += breakLength;
        lineStart = at;
    }
    if (lineStart < text.size()) {
        spans.push_back({lineStart, text.size() - lineStart});
        lines_.push_back({{}, ""});
    }
    if (!lines_.empty() && !lines_.front().lineBreak.empty())
        newLine_ = lines_.front().lineBreak;  // new lines follow the file's habit
    if (spans.empty()) return;
    // Every line but the longest is copied out; the longest takes the
    // text's own buffer, so that a very long value is held once.
    const auto longest =
        std::max_element(spans.begin(), spans.end(),
                         [](const Span& a, const Span& b) { return a.Length < b.Length; });
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (spans.begin() + static_cast<std::ptrdiff_t>(i) != longest)
            lines_[i].text = text.substr(spans[i].Begin, spans[i].Length);
    text.erase(longest->Begin + longest->Length);
    text.erase(0, longest->Begin);
    lines_[static_cast<std::size_t>(longest - spans.begin())].text = std::move(text);
}

void IniFile::Save() const {
    if (valueTaken_) throw std::logic_error("a value was taken out of " + fileName_);
    if (unreadable_) throw UnableToWrite(fileName_);
    std::string bytes = byteOrderMark_;
    for (const Line& line : lines_) bytes += line.text + line.lineBreak;
    if (WriteWholeFile(fileName_, bytes) != WriteOutcome::Written) throw UnableToWrite(fileName_);
}

bool IniFile::FindSection(std::string_view section, Range& body) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto name = SectionNameOf(lines_[i].text);
        if (!name || !SameTextIgnoringCase(*name, TrimmedBlanks(section))) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionNameOf(lines_[end].text)) ++end;
        body = {i + 1, end};
        return true;
    }
    return false;
}

bool IniFile::FindKey(Range body, std::string_view key, std::size_t& index) const {
    for (std::size_t i = body.begin; i < body.end; ++i) {
        const std::string& text = lines_[i].text;
        const std::size_t equalsSign = EqualsSignOf(text);
        if (equalsSign == std::string::npos) continue;
        if (SameTextIgnoringCase(TrimmedBlanks(std::string_view(text).substr(0, equalsSign)),
                                 TrimmedBlanks(key))) {
            index = i;
            return true;
        }
    }
    return false;
}

bool IniFile::HasKey(std::string_view section, std::string_view key) const {
    Range body{};
    std::size_t index = 0;
    return FindSection(section, body) && FindKey(body, key, index);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    Range body{};
    std::size_t index = 0;
    if (!FindSection(section, body) || !FindKey(body, key, index)) {
        return std::string(defaultValue);
    }
    const std::string& text = lines_[index].text;
    return std::string(ValueOf(text, EqualsSignOf(text)));
}

std::int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
    Range body{};
    std::size_t index = 0;
    if (!FindSection(section, body) || !FindKey(body, key, index)) return defaultValue;
    const std::string& text = lines_[index].text;
    return ParseInteger(ValueOf(text, EqualsSignOf(text))).value_or(defaultValue);
}

std::string IniFile::TakeString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) {
    Range body{};
    std::size_t index = 0;
    if (!FindSection(section, body) || !FindKey(body, key, index)) {
        return std::string(defaultValue);
    }
    valueTaken_ = true;
    std::string& text = lines_[index].text;
    const std::string_view value = ValueOf(text, EqualsSignOf(text));
    const auto begin = static_cast<std::size_t>(value.data() - text.data());
    // Cut down in place: the value keeps the line's buffer.
    text.erase(begin + value.size());
    text.erase(0, begin);
    std::string taken = std::move(text);
    text.clear();
    return taken;
}

void IniFile::InsertLine(std::size_t at, std::string text) {
    if (at > 0 && lines_[at - 1].lineBreak.empty()) lines_[at - 1].lineBreak = newLine_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                  Line{std::move(text), newLine_});
}

void IniFile::SetString(std::string_view section, std::string_view key, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) throw UnableToWrite(fileName_);
    const std::string stored = StoredForm(value);
    Range body{};
    std::size_t index = 0;
    if (!FindSection(section, body)) {
        InsertLine(lines_.size(), std::string(1, '[').append(section).append(1, ']'));
        InsertLine(lines_.size(), std::string(key) + "=" + stored);
    } else if (FindKey(body, key, index)) {
        std::string& text = lines_[index].text;
        text = text.substr(0, EqualsSignOf(text) + 1) + stored;
    } else {
        std::size_t at = body.end;
        while (at > body.begin && TrimmedBlanks(lines_[at - 1].text).empty()) --at;
        InsertLine(at, std::string(key) + "=" + stored);
    }
}

void IniFile::SetInteger(std::string_view section, std::string_view key, std::int32_t value) {
    SetString(section, key, std::to_string(value));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    const std::vector<Line> before = lines_;
    SetString(section, key, value);
    try {
        Save();
    } catch (...) {
        lines_ = before;
        throw;
    }
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}
