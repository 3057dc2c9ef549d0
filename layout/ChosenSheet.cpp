#include "layout/ChosenSheet.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "text/PlainText.h"

namespace {

std::mutex& DatabaseMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<const TLabelDatabase>& KeptDatabase() {
    static std::shared_ptr<const TLabelDatabase> database;
    return database;
}

std::shared_ptr<const TLabelDatabase> ReadInstalled() {
    return std::make_shared<const TLabelDatabase>(ReadLabelDatabase(LabelTemplateFolders(
        std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), std::getenv("XDG_DATA_DIRS"))));
}

}  // namespace

std::shared_ptr<const TLabelDatabase> InstalledLabelDatabase() {
    const std::lock_guard lock(DatabaseMutex());
    if (!KeptDatabase()) KeptDatabase() = ReadInstalled();
    return KeptDatabase();
}

void ReloadInstalledLabelDatabase() {
    std::shared_ptr<const TLabelDatabase> fresh = ReadInstalled();
    const std::lock_guard lock(DatabaseMutex());
    KeptDatabase() = std::move(fresh);
}

const TLabelSheet* FindSheetByPart(const std::vector<TLabelSheet>& sheets, std::string_view brand,
                                   std::string_view part) {
    const auto found = std::find_if(sheets.begin(), sheets.end(), [&](const TLabelSheet& s) {
        return SameTextIgnoringCase(s.Brand, brand) && SameTextIgnoringCase(s.Part, part);
    });
    return found == sheets.end() ? nullptr : &*found;
}

std::optional<TLabelSheet> ChosenSheet(const TTxm& txm, const std::vector<TLabelSheet>& database) {
    if (!txm.SheetPart.empty())
        if (const TLabelSheet* sheet = FindSheetByPart(database, txm.SheetBrand, txm.SheetPart))
            return *sheet;
    if (const TLabelSheet* sheet = FindLabelSheet(txm.Sheet)) return *sheet;
    return std::nullopt;
}

std::optional<TLabelSheet> ChosenSheet(const TTxm& txm) {
    if (txm.SheetPart.empty()) return ChosenSheet(txm, {});
    return ChosenSheet(txm, InstalledLabelDatabase()->Sheets);
}

void NameSheet(TTxm& txm, const TLabelSheet& sheet) {
    txm.Sheet = sheet.Name;
    txm.SheetBrand = sheet.Part.empty() ? std::string() : sheet.Brand;
    txm.SheetPart = sheet.Part;
}
