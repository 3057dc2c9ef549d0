#include "files/SheetTemplateFile.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "files/FileError.h"
#include "files/FileReplacement.h"
#include "layout/SheetTemplate.h"

namespace {

std::string SafeName(const std::string& text) {
    std::string name;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.';
        name += plain ? c : '_';
    }
    return name;
}

}  // namespace

std::string UserTemplateFolder(const char* xdgConfigHome, const char* home) {
    if (xdgConfigHome && *xdgConfigHome)
        return std::string(xdgConfigHome) + "/libglabels/templates";
    if (home && *home) return std::string(home) + "/.config/libglabels/templates";
    return {};
}

std::string SheetTemplateFileName(const TLabelSheet& sheet) {
    // A leading dot would hide the file, and ".." is no name at all.
    std::string name = SafeName(sheet.Brand) + "_" + SafeName(sheet.Part);
    if (name.front() == '.') name.front() = '_';
    return name + ".template";
}

SheetSaveOutcome SaveSheetTemplate(const TLabelSheet& sheet, const std::string& folder,
                                   bool replace, std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw CannotCreateFile(folder);
    path = (fs::path(folder) / SheetTemplateFileName(sheet)).string();
    const std::string text = SheetTemplateXml(sheet);
    if (replace) {
        WriteWholeFileOrThrow(path, text);
        return SheetSaveOutcome::Saved;
    }
    // A hard link takes the name only while it is free, so a file that
    // appears meanwhile is never replaced.
    std::string hiddenName(".");
    hiddenName += SheetTemplateFileName(sheet);
    hiddenName += '.';
    hiddenName += std::to_string(::getpid());
    hiddenName += ".new";
    const std::string temporary = (fs::path(folder) / hiddenName).string();
    WriteWholeFileOrThrow(temporary, text);
    const int linked = ::link(temporary.c_str(), path.c_str());
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (linked == 0) return SheetSaveOutcome::Saved;
    if (linkError == EEXIST) return SheetSaveOutcome::Exists;
    throw CannotCreateFile(path);
}
