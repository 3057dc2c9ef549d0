#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/Export.h"

// A settings file with the Windows profile conventions: "[Section]" lines and
// "Key=Value" lines, names compared without case, blanks around names and
// values ignored, a value in one pair of double quotes read without them,
// ";" comment lines, the first of duplicate sections and keys wins.
//
// The file is read when the object is made. Every change sets one key in
// place and keeps every other line as it stands; Save writes the whole file
// at once, so a failed or interrupted save leaves the file as it was. The
// Write functions change one key and save at once.
class TARROWBY_EXPORT IniFile {
public:
    explicit IniFile(std::string fileName);

    // True when the file exists but its bytes could not be read; such a file
    // reads as empty and is never saved over.
    bool Unreadable() const { return unreadable_; }

    // The key's value; `defaultValue` when the key is absent.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // The key's value as an integer; `defaultValue` when the key is absent,
    // empty or not an integer.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;
    // The key's value moved out of the file read, for values that may be
    // too long to hold twice: the key then reads as absent, and the file can
    // no longer be saved (Save throws std::logic_error).
    std::string TakeString(std::string_view section, std::string_view key,
                           std::string_view defaultValue);

    // Change the key in memory only. A value holding a line break, which no
    // line can hold, throws EFileError "Unable to write to <file>" and
    // changes nothing.
    void SetString(std::string_view section, std::string_view key, std::string_view value);
    void SetInteger(std::string_view section, std::string_view key, std::int32_t value);

    // Replaces the file by the lines as they are now, in one piece. Throws
    // EFileError "Unable to write to <file>" when it cannot be saved.
    void Save() const;

    bool HasKey(std::string_view section, std::string_view key) const;

    // One key changed and saved; on failure the key keeps its old value here
    // as in the file.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

private:
    struct Line {
        std::string text;
        std::string lineBreak;  // empty only on a last line without a break
    };
    struct Range {
        std::size_t begin;
        std::size_t end;
    };

    void Load();
    bool FindSection(std::string_view section, Range& body) const;
    bool FindKey(Range body, std::string_view key, std::size_t& index) const;
    void InsertLine(std::size_t at, std::string text);

    std::string fileName_;
    std::string byteOrderMark_;
    std::vector<Line> lines_;
    std::string newLine_ = "\r\n";
    bool unreadable_ = false;
    bool valueTaken_ = false;
};
