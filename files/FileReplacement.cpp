#include "files/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>

#include "files/FileError.h"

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

// The descriptor that a name such as /dev/stdout or /proc/self/fd/3 stands
// for. Opening such a name anew would start a new file description: a file
// behind it would be written from its start, or replaced, instead of where
// the descriptor stands.
std::optional<int> DescriptorOfName(std::string_view name) {
    if (name == "/dev/stdout") return STDOUT_FILENO;
    if (name == "/dev/stderr") return STDERR_FILENO;
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!name.starts_with(folder)) continue;
        const std::string_view digits = name.substr(folder.size());
        int descriptor = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), descriptor);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        return descriptor;
    }
    return std::nullopt;
}

std::optional<std::string> LinkTarget(const std::string& link, std::size_t size) {
    std::string target(size + 1, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length < 0 || static_cast<std::size_t>(length) > size) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    return target;
}

// Whether the kernel, guarding against links planted in shared folders,
// would follow this link: not in a sticky folder that everyone may write
// to, unless the link belongs to the follower or to the folder's owner.
bool MayFollow(const std::string& link, const struct stat& linkStatus) {
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0) return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == folder.st_uid;
}

// The file that a write replaces: the name, or where its symbolic links
// lead. The folders on the way are left to the kernel. Nullopt when a link
// may not be followed, when it leads to another user's file, or when the
// links go round in a circle.
std::optional<std::string> ReplacedPath(const std::string& fileName) {
    constexpr int kMaxLinks = 40;  // as the kernel allows
    std::string path = fileName;
    for (int followed = 0; followed <= kMaxLinks; ++followed) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) return path;
        if (!S_ISLNK(status.st_mode)) {
            // A file of another user reached through a link would become the
            // writer's own when replaced: only a privileged writer, who hands
            // it back, may do that.
            const bool othersFile = status.st_uid != ::geteuid() && ::geteuid() != 0;
            if (followed > 0 && S_ISREG(status.st_mode) && othersFile) return std::nullopt;
            return path;
        }
        if (!MayFollow(path, status)) return std::nullopt;
        const auto target = LinkTarget(path, static_cast<std::size_t>(status.st_size) + PATH_MAX);
        if (!target || target->empty()) return std::nullopt;
        path = target->front() == '/' ? *target : FolderOf(path) + "/" + *target;
    }
    return std::nullopt;
}

// Whether anyone but the writer (and root) may add or replace names in the
// folder, so that a pipe or a device found there may have been planted.
bool OthersMayWrite(const std::string& folderName) {
    struct stat folder {};
    if (::stat(folderName.c_str(), &folder) != 0) return true;
    return (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0 ||
           (folder.st_uid != ::geteuid() && folder.st_uid != 0);
}

// The permissions a new file gets: read and write for all, less the umask.
// The umask is read, not set and set back, which another thread could see.
unsigned NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("Umask:")) continue;
        const unsigned mask = static_cast<unsigned>(std::strtoul(line.c_str() + 6, nullptr, 8));
        return 0666u & ~mask;
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666u & ~static_cast<unsigned>(mask);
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
        // Nobody else may read it while it is written: it gets the old
        // file's permissions only when it takes the name.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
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

bool IsUnsafeOutput(const std::string& fileName) {
    if (DescriptorOfName(fileName)) return false;
    const auto path = ReplacedPath(fileName);
    if (!path) return false;
    struct stat status {};
    if (::stat(path->c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        return false;
    return OthersMayWrite(FolderOf(*path));
}

bool IsSameFile(const std::string& one, const std::string& other) {
    struct stat a {
    }, b{};
    return ::stat(one.c_str(), &a) == 0 && ::stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool IsExistingFile(const std::string& fileName) {
    struct stat status {};
    return !fileName.empty() && ::stat(fileName.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

namespace {

// Reads the descriptor to its end, but never more than MaxReadBytes.
std::optional<std::string> ReadToEnd(int descriptor, std::size_t expected,
                                     const std::string& fileName) {
    std::string bytes;
    std::size_t size = 0;
    bytes.resize(std::min<std::size_t>(expected + 1, MaxReadBytes + 1));
    for (;;) {
        if (size == bytes.size()) {
            if (size > static_cast<std::size_t>(MaxReadBytes))
                throw FileTooLarge(fileName, MaxReadBytes);
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, MaxReadBytes + 1));
        }
        const ssize_t got = ::read(descriptor, bytes.data() + size, bytes.size() - size);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > static_cast<std::size_t>(MaxReadBytes)) throw FileTooLarge(fileName, MaxReadBytes);
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& fileName) {
    // Not blocking, so that opening a pipe without a writer returns at once
    // and the pipe can be told for what it is.
    FileDescriptor file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (file.Get() < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0 || S_ISDIR(status.st_mode)) return std::nullopt;
    if (!S_ISREG(status.st_mode)) throw NotARegularFile(fileName);
    if (status.st_size > MaxReadBytes) throw FileTooLarge(fileName, MaxReadBytes);
    return ReadToEnd(file.Get(), static_cast<std::size_t>(status.st_size), fileName);
}

std::optional<std::string> ReadStandardInput() {
    return ReadToEnd(STDIN_FILENO, 4096, "-");
}

FileReplacement::FileReplacement(const std::string& fileName) {
    if (const auto descriptor = DescriptorOfName(fileName)) {
        // Written into as it stands, appending where it appends.
        FInPlace = true;
        FDescriptor = ::fcntl(*descriptor, F_DUPFD_CLOEXEC, 0);
        if (FDescriptor < 0) FError = errno;
        return;
    }
    const auto path = ReplacedPath(fileName);
    if (!path) return;
    FPath = *path;
    struct stat old {};
    FReplacing = ::stat(FPath.c_str(), &old) == 0;
    if (FReplacing && S_ISDIR(old.st_mode)) {
        FError = EISDIR;
        return;
    }
    if (FReplacing && ::access(FPath.c_str(), W_OK) != 0) {
        FError = errno;
        return;
    }
    if (FReplacing && !S_ISREG(old.st_mode)) {
        // A device or a pipe holds no file to lose and must stay what it is:
        // the bytes go straight into it, but only where nobody else could
        // have put it to catch them.
        if (OthersMayWrite(FolderOf(FPath))) return;
        FInPlace = true;
        FDescriptor = ::open(FPath.c_str(), O_WRONLY | O_CLOEXEC);
        if (FDescriptor < 0) FError = errno;
        return;
    }
    FMode = FReplacing ? old.st_mode & 07777 : NewFileMode();
    FOwner = old.st_uid;
    FGroup = old.st_gid;
    RemoveStaleTemporaryFiles(FolderOf(FPath));
    std::tie(FTemporaryName, FDescriptor) = CreateTemporaryBeside(FPath);
    if (FDescriptor < 0) {
        FError = errno;
        return;
    }
    FGuard.emplace(FTemporaryName);
}

FileReplacement::~FileReplacement() {
    if (FDescriptor < 0) return;
    ::close(FDescriptor);
    if (!FInPlace) ::unlink(FTemporaryName.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
    if (FDescriptor < 0 || FFailed) return;
    FFailed = !WriteAll(FDescriptor, bytes);
    if (FFailed) FError = errno;
}

WriteOutcome FileReplacement::Commit() {
    if (FDescriptor < 0) return WriteOutcome::CannotCreate;
    bool written = !FFailed;
    // Each step runs only after the ones before succeeded; the first that
    // fails keeps its reason.
    const auto step = [this](bool succeeded) {
        if (!succeeded && FError == 0) FError = errno;
        return succeeded;
    };
    if (FInPlace) {
        const int descriptor = FDescriptor;
        FDescriptor = -1;
        written = step(::close(descriptor) == 0) && written;
        return written ? WriteOutcome::Written : WriteOutcome::CannotWrite;
    }
    // Only a privileged writer can hand the file back to its owner; anyone
    // else keeps the new file as their own, as an editor would.
    if (written && FReplacing && ::geteuid() == 0)
        written = step(::fchown(FDescriptor, FOwner, FGroup) == 0);
    written = written && step(::fchmod(FDescriptor, FMode) == 0);
    written = written && step(::fsync(FDescriptor) == 0);
    const int descriptor = FDescriptor;
    FDescriptor = -1;
    written = step(::close(descriptor) == 0) && written;
    written = written && step(::rename(FTemporaryName.c_str(), FPath.c_str()) == 0);
    if (!written) ::unlink(FTemporaryName.c_str());
    FGuard.reset();
    if (!written) return WriteOutcome::CannotWrite;
    SyncFolder(FPath);
    return WriteOutcome::Written;
}

WriteOutcome WriteWholeFile(const std::string& fileName, std::string_view bytes) {
    FileReplacement file(fileName);
    file.Write(bytes);
    return file.Commit();
}

void WriteWholeFileOrThrow(const std::string& fileName, std::string_view bytes) {
    switch (WriteWholeFile(fileName, bytes)) {
        case WriteOutcome::Written:
            return;
        case WriteOutcome::CannotCreate:
            throw CannotCreateFile(fileName);
        case WriteOutcome::CannotWrite:
            throw UnableToWrite(fileName);
    }
}
