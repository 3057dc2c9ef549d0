#include "files/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <tuple>

namespace {

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The file that a write replaces: the target when the name is a symbolic link.
std::string ReplacedPath(const std::string& fileName) {
    struct stat status {};
    if (::lstat(fileName.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return fileName;
    char resolved[PATH_MAX];
    if (::realpath(fileName.c_str(), resolved) != nullptr) return resolved;
    return fileName;
}

// A short name, so that a file name near the length limit still has room for
// its temporary twin.
std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return FolderOf(path) + "/.tarrowby-" + std::to_string(::getpid()) + "-" +
           std::to_string(counter++) + ".tmp";
}

// Opens a fresh temporary file beside the path; empty name when none can be
// created.
std::pair<std::string, int> CreateTemporaryBeside(const std::string& path) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName(path);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return {std::move(name), fd};
        if (errno != EEXIST) break;
    }
    return {std::string(), -1};
}

void SyncFolder(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool IsExistingFile(const std::string& fileName) {
    struct stat status {};
    return !fileName.empty() && ::stat(fileName.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

std::optional<std::string> ReadWholeFile(const std::string& fileName) {
    FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || S_ISDIR(status.st_mode)) return std::nullopt;

    std::string bytes;
    std::size_t size = 0;
    bytes.resize(S_ISREG(status.st_mode) ? static_cast<std::size_t>(status.st_size) + 1 : 4096);
    for (;;) {
        if (size == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    bytes.resize(size);
    return bytes;
}

FileReplacement::FileReplacement(const std::string& fileName) : FPath(ReplacedPath(fileName)) {
    struct stat old {};
    FReplacing = ::stat(FPath.c_str(), &old) == 0;
    if (FReplacing && (S_ISDIR(old.st_mode) || ::access(FPath.c_str(), W_OK) != 0)) return;
    if (FReplacing && !S_ISREG(old.st_mode)) {
        // A device or a pipe holds no file to lose and must stay what it is:
        // the bytes go straight into it.
        FInPlace = true;
        FDescriptor = ::open(FPath.c_str(), O_WRONLY | O_CLOEXEC);
        return;
    }
    FMode = old.st_mode & 07777;
    FOwner = old.st_uid;
    FGroup = old.st_gid;
    std::tie(FTemporaryName, FDescriptor) = CreateTemporaryBeside(FPath);
}

FileReplacement::~FileReplacement() {
    if (FDescriptor < 0) return;
    ::close(FDescriptor);
    if (!FInPlace) ::unlink(FTemporaryName.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
    if (FDescriptor >= 0 && !FFailed) FFailed = !WriteAll(FDescriptor, bytes);
}

WriteOutcome FileReplacement::Commit() {
    if (FDescriptor < 0) return WriteOutcome::CannotCreate;
    bool written = !FFailed;
    if (FInPlace) {
        const int descriptor = FDescriptor;
        FDescriptor = -1;
        written = ::close(descriptor) == 0 && written;
        return written ? WriteOutcome::Written : WriteOutcome::CannotWrite;
    }
    if (written && FReplacing) {
        written = ::fchmod(FDescriptor, FMode) == 0;
        // Only a privileged writer can hand the file back to its owner; anyone
        // else keeps the new file as their own, as an editor would.
        if (::geteuid() == 0) written = written && ::fchown(FDescriptor, FOwner, FGroup) == 0;
    }
    written = written && ::fsync(FDescriptor) == 0;
    const int descriptor = FDescriptor;
    FDescriptor = -1;
    written = ::close(descriptor) == 0 && written;
    written = written && ::rename(FTemporaryName.c_str(), FPath.c_str()) == 0;
    if (!written) {
        ::unlink(FTemporaryName.c_str());
        return WriteOutcome::CannotWrite;
    }
    SyncFolder(FPath);
    return WriteOutcome::Written;
}

WriteOutcome WriteWholeFile(const std::string& fileName, std::string_view bytes) {
    FileReplacement file(fileName);
    file.Write(bytes);
    return file.Commit();
}
