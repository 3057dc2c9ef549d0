#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A settings file with the Windows profile conventions: "[Section]" lines and
// "Key=Value" lines, names compared without case, blanks around names and
// values ignored, a value in one pair of double quotes read without them,
// ";" comment lines, the first of duplicate sections and keys wins.
//
// The file is read when the object is made. Every write changes one key in
// place, keeps every other line as it stands, and saves the whole file at
// once, so a failed write leaves the file as it was before that write.
class IniFile {
public:
    explicit IniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // The key's value; `defaultValue` when the key is absent.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // The key's value as an integer; `defaultValue` when the key is absent,
    // empty or not an integer.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;

    bool HasKey(std::string_view section, std::string_view key) const;

    // Both throw EFileError "Unable to write to <file>" when the file cannot
    // be saved, or when the value holds a line break, which no line can hold.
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
    void Save() const;
    bool FindSection(std::string_view section, Range& body) const;
    bool FindKey(Range body, std::string_view key, std::size_t& index) const;
    void InsertLine(std::size_t at, std::string text);

    std::string fileName_;
    std::string byteOrderMark_;
    std::vector<Line> lines_;
    std::string newLine_ = "\r\n";
    bool unreadable_ = false;
};
