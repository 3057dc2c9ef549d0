#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "files/TemporaryFiles.h"

// True when the name is that of an existing file that is not a folder.
bool IsExistingFile(const std::string& fileName);

// True when the name stands for a pipe, a device or a socket in a folder
// that others than the writer may write into: someone may have planted it
// there to receive what is written. FileReplacement refuses to open it.
bool IsUnsafeOutput(const std::string& fileName);

// True when both names exist and are the same file (through links too).
bool IsSameFile(const std::string& one, const std::string& other);

// The most bytes a file that the program reads may hold: a list of ten
// million codes of a hundred characters each still fits.
inline constexpr std::int64_t MaxReadBytes = std::int64_t{1} << 30;

// The bytes of the whole file, or nullopt when it cannot be opened or read
// (a folder among them). Only a regular file is read: a pipe or a device
// would block or never end, so it throws EFileError (NotARegularFile), as
// does a file larger than MaxReadBytes (FileTooLarge), before any byte is
// read.
std::optional<std::string> ReadWholeFile(const std::string& fileName);

// Standard input up to its end, which the user gave as "-"; EFileError
// (FileTooLarge) once it holds more than MaxReadBytes, nullopt when it
// cannot be read.
std::optional<std::string> ReadStandardInput();

enum class WriteOutcome { Written, CannotCreate, CannotWrite };

// Writes a file piece by piece into a new file in the same folder and
// renames it over the old one only when every piece is written and synced,
// so a failure at any point leaves the old file as it was. A file that is
// write-protected is not replaced. The new file is readable by its owner
// alone until it takes the name with the old file's permissions (a new
// name's follow the umask). Without Commit, or when the process is ended by
// SIGINT, SIGTERM or SIGHUP, the new file is removed again.
//
// A symbolic link is written through to its target, but only where the
// kernel's guard against planted links would follow it: not a link in a
// sticky folder that everyone may write to, unless it belongs to the writer
// or to the folder's owner. A name that stands for a device or a pipe is
// written straight into and stays what it is, but never when it lies in a
// folder that others may write into (IsUnsafeOutput); /dev/stdout, /dev/stderr,
// /dev/fd/N and /proc/self/fd/N are written into that open descriptor as it
// stands (appending where it appends).
class FileReplacement {
public:
    explicit FileReplacement(const std::string& fileName);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // False when the new file could not be created; writing then does
    // nothing and Commit reports CannotCreate.
    bool IsOpen() const { return FDescriptor >= 0; }
    // A failed write is remembered and reported by Commit; nothing more is
    // written after it.
    void Write(std::string_view bytes);
    // True once a write has failed, for writers that stop at once.
    bool Failed() const { return FFailed; }
    // The system's error number of the first failure (errno), 0 while there
    // is none or when no call of the system's failed.
    int Error() const { return FError; }
    WriteOutcome Commit();

private:
    std::string FPath;
    std::string FTemporaryName;
    int FDescriptor = -1;
    bool FFailed = false;
    int FError = 0;
    bool FReplacing = false;
    bool FInPlace = false;
    unsigned FMode = 0;
    unsigned FOwner = 0;
    unsigned FGroup = 0;
    std::optional<TemporaryFileGuard> FGuard;
};

// Writes the bytes in one piece through a FileReplacement.
WriteOutcome WriteWholeFile(const std::string& fileName, std::string_view bytes);

// The same, throwing EFileError (CannotCreateFile, UnableToWrite) when the
// file cannot be written.
void WriteWholeFileOrThrow(const std::string& fileName, std::string_view bytes);
