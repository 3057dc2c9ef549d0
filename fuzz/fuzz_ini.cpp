// Reads arbitrary bytes as a settings file, writes one key, and reads the
// file back: the key must hold the value and every other key must read as
// before.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FileError.h"
#include "files/IniFile.h"
#include "files/TextEncoding.h"
#include "fuzz/ScratchFolder.h"

namespace {

constexpr const char* kAbsent =
    "\x01"
    "absent";
constexpr const char* kSections[] = {"Txm", "txm", "TEXTFONT", "Input", "Setup", "New"};
constexpr const char* kKeys[] = {"Height", "HEIGHT", "Name", "LeftChar", "StartTxm", "k"};

// Names that lines of the file might hold: what stands between brackets and
// what stands before an equals sign. Reading a name that is none gives the
// default before and after alike.
std::pair<std::set<std::string>, std::set<std::string>> CandidateNames(std::string_view text) {
    std::set<std::string> sections(std::begin(kSections), std::end(kSections));
    std::set<std::string> keys(std::begin(kKeys), std::end(kKeys));
    std::size_t start = 0;
    while (start < text.size() && sections.size() < 24 && keys.size() < 48) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        const auto open = line.find('['), close = line.find(']');
        if (open != std::string_view::npos && close != std::string_view::npos && open < close) {
            sections.emplace(line.substr(open + 1, close - open - 1));
        }
        const auto equals = line.find('=');
        if (equals != std::string_view::npos) keys.emplace(line.substr(0, equals));
        start = end + 1;
    }
    return {sections, keys};
}

bool SameName(std::string_view a, std::string_view b) {
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
        return s;
    };
    a = trim(a), b = trim(b);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const char* section = kSections[data[0] % std::size(kSections)];
    const char* key = kKeys[data[1] % std::size(kKeys)];
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    const auto split = rest.find('\0');
    const std::string value(split == std::string_view::npos ? std::string_view()
                                                            : rest.substr(0, split));
    const std::string fileBytes(split == std::string_view::npos ? rest : rest.substr(split + 1));
    // The window hands over UTF-8 text only.
    if (!IsValidUtf8(value)) return 0;

    static const ScratchFolder folder("fuzz-ini");
    const std::string fileName = folder.File("test.ini");
    std::ofstream(fileName, std::ios::binary | std::ios::trunc) << fileBytes;

    IniFile before(fileName);
    const auto [sections, keys] = CandidateNames(DecodeFileText(fileBytes));
    std::vector<std::string> earlier;
    for (const auto& s : sections) {
        for (const auto& k : keys) earlier.push_back(before.ReadString(s, k, kAbsent));
    }

    try {
        IniFile(fileName).WriteString(section, key, value);
    } catch (const EFileError&) {
        if (value.find_first_of("\r\n") == std::string::npos) std::abort();
        return 0;
    }
    if (value.find_first_of("\r\n") != std::string::npos) std::abort();

    const IniFile after(fileName);
    if (after.ReadString(section, key, kAbsent) != value) std::abort();
    std::size_t i = 0;
    for (const auto& s : sections) {
        for (const auto& k : keys) {
            const bool written = SameName(s, section) && SameName(k, key);
            if (!written && after.ReadString(s, k, kAbsent) != earlier[i]) std::abort();
            ++i;
        }
    }
    return 0;
}
