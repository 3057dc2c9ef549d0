#pragma once

#include <string>

// Temporary files that must not outlive the process. While one is
// registered, SIGINT, SIGTERM and SIGHUP remove every registered file and then
// end the process as the signal would have (its exit status tells the
// signal). A signal that the process ignores or handles otherwise is left
// alone. SIGKILL cannot be caught; what it leaves stays.
class TemporaryFileGuard {
public:
    explicit TemporaryFileGuard(const std::string& fileName);
    // Forgets the file; it is not removed.
    ~TemporaryFileGuard();
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

private:
    int FSlot;
};

// Removes from the folder the temporary files that writers of this program
// name ".tarrowby-PID-N.tmp" and that a process killed without a chance to
// clean up left: only regular files of this user whose process no longer
// exists. A process that runs (or a PID taken again) keeps its file.
void RemoveStaleTemporaryFiles(const std::string& folder);
