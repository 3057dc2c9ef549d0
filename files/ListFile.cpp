#include "files/ListFile.h"

#include <algorithm>
#include <utility>

#include "files/FileError.h"
#include "files/FileReplacement.h"
#include "files/TextEncoding.h"

namespace {

// Rewrites every CR LF, lone CR and lone LF as the given break, in one pass.
std::string WithLineBreaks(std::string_view text, std::string_view lineBreak) {
    std::string result;
    result.reserve(text.size() + text.size() / 8);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r') {
            if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
            result += lineBreak;
        } else if (c == '\n') {
            result += lineBreak;
        } else {
            result += c;
        }
    }
    return result;
}

// Every CR LF and lone CR becomes LF where the text stands: the text only
// gets shorter, so a long list is not held twice.
void BreakLinesWithLf(std::string& text) {
    std::size_t to = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\r') {
            if (at + 1 < text.size() && text[at + 1] == '\n') ++at;
            text[to++] = '\n';
        } else {
            text[to++] = c;
        }
    }
    text.resize(to);
}

bool HasExtension(const std::string& fileName, std::string_view extension) {
    const auto dot = fileName.find_last_of("./");
    if (dot == std::string::npos || fileName[dot] != '.') return false;
    const std::string_view actual = std::string_view(fileName).substr(dot);
    if (actual.size() != extension.size()) return false;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(actual[i]) != lower(extension[i])) return false;
    }
    return true;
}

}  // namespace

std::string ReadListText(const std::string& fileName) {
    auto bytes = ReadWholeFile(fileName);
    if (!bytes) throw CannotOpenFile(fileName);
    std::string text = DecodeListText(std::move(*bytes));
    BreakLinesWithLf(text);
    return text;
}

TListFile ReadListFile(const std::string& fileName) {
    auto bytes = fileName == "-" ? ReadStandardInput() : ReadWholeFile(fileName);
    if (!bytes) throw CannotOpenFile(fileName);
    TDecodedList decoded = DecodeListBytes(std::move(*bytes));
    bytes.reset();
    TListFile list;
    list.Lines = ListLines(decoded.Text);
    decoded.Text = std::string();
    list.BadLines = std::move(decoded.BadLines);
    for (std::size_t line = 0; line < list.Lines.size(); ++line)
        if (list.Lines[line].empty())
            list.BlankLines.push_back(static_cast<std::int64_t>(line) + 1);
    return list;
}

void WriteListText(const std::string& fileName, std::string_view listText) {
    // A list that holds a zero byte (a U+0000 in a code) could be taken for
    // UTF-16 without a mark when it is read again: its mark says UTF-8.
    std::string bytes = WithLineBreaks(listText, "\r\n");
    if (bytes.find('\0') != std::string::npos && !bytes.starts_with("\xEF\xBB\xBF"))
        bytes.insert(0, "\xEF\xBB\xBF");
    WriteWholeFileOrThrow(fileName, bytes);
}

std::vector<std::string> ListLines(std::string_view listText) {
    // Split where the breaks stand, without first making a copy of the text
    // with one kind of break: a long list is held once, as its lines.
    const auto breakLength = [&](std::size_t at) -> std::size_t {
        if (listText[at] == '\n') return 1;
        if (listText[at] != '\r') return 0;
        return at + 1 < listText.size() && listText[at + 1] == '\n' ? 2 : 1;
    };
    std::size_t breaks = 0;
    for (std::size_t at = 0; at < listText.size();) {
        const std::size_t length = breakLength(at);
        breaks += length > 0;
        at += std::max<std::size_t>(length, 1);
    }
    std::vector<std::string> lines;
    // Room for every line at once: growing a list of a million lines would
    // hold the old and the new array together.
    lines.reserve(breaks + 1);
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < listText.size();) {
        const std::size_t length = breakLength(at);
        if (length == 0) {
            ++at;
            continue;
        }
        lines.emplace_back(listText.substr(lineStart, at - lineStart));
        at += length;
        lineStart = at;
    }
    if (lineStart < listText.size()) lines.emplace_back(listText.substr(lineStart));
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

std::string WithTxtExtension(const std::string& fileName) {
    return HasExtension(fileName, ".txt") ? fileName : fileName + ".txt";
}

std::string WithTxmExtension(const std::string& fileName) {
    return HasExtension(fileName, ".txm") ? fileName : fileName + ".Txm";
}
