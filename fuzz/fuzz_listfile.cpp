// Reads arbitrary bytes as a list file: the list text holds no CR, writing it
// and reading it again gives the same text (but for a leading U+FEFF, which
// reads back as a byte order mark), and its lines join back into it.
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

    std::string joined;
    for (const std::string& line : ListLines(text)) joined += line + "\n";
    if (joined != text && joined != text + "\n") std::abort();

    WriteListText(target, text);
    std::string_view expected = text;
    if (expected.starts_with("\xEF\xBB\xBF")) expected.remove_prefix(3);
    if (ReadListText(target) != expected) std::abort();
    return 0;
}
