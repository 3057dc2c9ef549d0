// Reads arbitrary bytes as a list file: the list text holds no CR, writing it
// and reading it again gives the same text (but for a leading U+FEFF, which
// reads back as a byte order mark), and its lines join back into it but for
// the empty lines at its end, which are no codes.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "files/ListFile.h"
#include "fuzz/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder("fuzz-list");
    const std::string source = folder.File("in.txt");
    const std::string target = folder.File("out.txt");
    std::ofstream(source, std::ios::binary | std::ios::trunc)
        << std::string(reinterpret_cast<const char*>(data), size);

    const std::string text = ReadListText(source);
    if (text.find('\r') != std::string::npos) std::abort();

    // The lines join back into the text, less the empty lines at its end.
    std::string_view kept = text;
    while (kept.ends_with('\n')) kept.remove_suffix(1);
    std::string joined;
    for (const std::string& line : ListLines(text)) joined += line + "\n";
    if (!joined.empty()) joined.pop_back();
    if (joined != kept) std::abort();

    WriteListText(target, text);
    std::string_view expected = text;
    if (expected.starts_with("\xEF\xBB\xBF")) expected.remove_prefix(3);
    if (ReadListText(target) != expected) std::abort();
    return 0;
}
