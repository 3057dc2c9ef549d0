// Reads arbitrary bytes as a list file: the list text holds no CR, writing it
// and reading it again gives the same text, and its lines join back into it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/ListFile.h"

namespace {

// A folder of its own for the run, removed when the fuzzer ends.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm/fuzz-list-XXXXXX" : "/tmp/fuzz-list-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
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
