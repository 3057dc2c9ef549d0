#include "files/TemporaryFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <mutex>
#include <string_view>

namespace {

// A signal handler may use neither locks nor the heap, so the names live in
// fixed slots, each armed only while its name is complete.
constexpr int kSlotCount = 16;
enum SlotState : int { Free, Filling, Armed };

char gNames[kSlotCount][PATH_MAX];
std::atomic<int> gStates[kSlotCount];

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporaryFilesAndEnd(int signal) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (gStates[slot].load() == Armed) ::unlink(gNames[slot]);
    // Blocked until this handler returns, then delivered with the default
    // action: the process ends as the signal says.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void InstallHandlersOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction handler {};
        handler.sa_handler = RemoveTemporaryFilesAndEnd;
        handler.sa_flags = SA_RESTART;
        sigemptyset(&handler.sa_mask);
        for (const int signal : kSignals) sigaddset(&handler.sa_mask, signal);
        for (const int signal : kSignals) {
            struct sigaction current {};
            if (::sigaction(signal, nullptr, &current) != 0) continue;
            const bool byDefault =
                !(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_DFL;
            if (byDefault) ::sigaction(signal, &handler, nullptr);
        }
    });
}

}  // namespace

TemporaryFileGuard::TemporaryFileGuard(const std::string& fileName) : FSlot(-1) {
    if (fileName.size() >= PATH_MAX) return;
    InstallHandlersOnce();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        int expected = Free;
        if (!gStates[slot].compare_exchange_strong(expected, Filling)) continue;
        std::memcpy(gNames[slot], fileName.c_str(), fileName.size() + 1);
        gStates[slot].store(Armed);
        FSlot = slot;
        return;
    }
}

TemporaryFileGuard::~TemporaryFileGuard() {
    if (FSlot >= 0) gStates[FSlot].store(Free);
}

namespace {

// The process ID in a name ".tarrowby-PID-N.tmp", or 0 when the name is not
// one of ours.
pid_t WriterOf(std::string_view name) {
    constexpr std::string_view kStart = ".tarrowby-";
    constexpr std::string_view kEnd = ".tmp";
    if (!name.starts_with(kStart) || !name.ends_with(kEnd)) return 0;
    name = name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size());
    const auto dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == name.size()) return 0;
    for (const char c : name.substr(dash + 1))
        if (c < '0' || c > '9') return 0;
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, pid);
    if (error != std::errc() || end != name.data() + dash || pid <= 0) return 0;
    return pid;
}

bool ProcessIsGone(pid_t pid) {
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

void RemoveStaleTemporaryFiles(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    const int descriptor = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t pid = WriterOf(entry->d_name);
        if (pid == 0 || pid == ::getpid() || !ProcessIsGone(pid)) continue;
        struct stat status {};
        if (::fstatat(descriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) continue;
        ::unlinkat(descriptor, entry->d_name, 0);
    }
    ::closedir(listing);
}
