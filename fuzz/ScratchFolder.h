#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A folder of its own for one fuzzing run, in memory where the machine
// allows, removed when the fuzzer ends.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) {
        const std::string parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "/tmp/";
        std::string pattern = parent + name + "-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
