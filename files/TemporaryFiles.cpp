#include "files/TemporaryFiles.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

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
