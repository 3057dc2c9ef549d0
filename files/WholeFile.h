#pragma once

#include <optional>
#include <string>
#include <string_view>

// True when the name is that of an existing file that is not a folder.
bool IsExistingFile(const std::string& fileName);

// The bytes of the whole file, or nullopt when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& fileName);

enum class WriteOutcome { Written, CannotCreate, CannotWrite };

// Writes the bytes to a new file in the same folder and renames it over the
// old one, so a failure at any point leaves the old file as it was. A file
// that is write-protected is not replaced. Keeps the old file's permissions
// and writes through a symbolic link to its target.
WriteOutcome WriteWholeFile(const std::string& fileName, std::string_view bytes);
