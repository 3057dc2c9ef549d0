#include "files/ListFile.h"

#include <algorithm>

#include "files/FileError.h"
#include "files/TextEncoding.h"
#include "files/WholeFile.h"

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
    const auto bytes = ReadWholeFile(fileName);
    if (!bytes) throw CannotOpenFile(fileName);
    return WithLineBreaks(DecodeListText(*bytes), "\n");
}

void WriteListText(const std::string& fileName, std::string_view listText) {
    switch (WriteWholeFile(fileName, WithLineBreaks(listText, "\r\n"))) {
        case WriteOutcome::Written:
            return;
        case WriteOutcome::CannotCreate:
            throw CannotCreateFile(fileName);
        case WriteOutcome::CannotWrite:
            throw UnableToWrite(fileName);
    }
}

std::vector<std::string> ListLines(std::string_view listText) {
    const std::string text = WithLineBreaks(listText, "\n");
    listText = text;
    std::vector<std::string> lines;
    // Room for every line at once: growing a list of a million lines would
    // hold the old and the new array together.
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    while (!listText.empty()) {
        const auto lineEnd = listText.find('\n');
        lines.emplace_back(listText.substr(0, lineEnd));
        if (lineEnd == std::string_view::npos) break;
        listText.remove_prefix(lineEnd + 1);
    }
    return lines;
}

std::string WithTxtExtension(const std::string& fileName) {
    return HasExtension(fileName, ".txt") ? fileName : fileName + ".txt";
}

std::string WithTxmExtension(const std::string& fileName) {
    return HasExtension(fileName, ".txm") ? fileName : fileName + ".Txm";
}
