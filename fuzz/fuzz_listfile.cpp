// Reads arbitrary bytes as a list file: the list text holds no CR, writing it
// and reading it again gives the same text, and its lines join back into it.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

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
    if (ReadListText(target) != text) std::abort();
    return 0;
}
