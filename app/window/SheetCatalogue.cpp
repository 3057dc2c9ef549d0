#include "app/window/SheetCatalogue.h"

#include <algorithm>
#include <memory>

#include "app/window/SheetName.h"
#include "layout/ChosenSheet.h"
#include "layout/SheetSearch.h"
#include "translations/MessageText.h"

SheetCatalogue::SheetCatalogue() {
    Fill();
}

void SheetCatalogue::Reload() {
    ReloadInstalledLabelDatabase();
    Fill();
}

void SheetCatalogue::Fill() {
    FSheets.clear();
    FEntries.clear();
    const std::shared_ptr<const TLabelDatabase> database = InstalledLabelDatabase();
    for (const TLabelSheet& sheet : database->Sheets.empty() ? LabelSheets() : database->Sheets)
        Add(sheet);
}

// A built-in sheet's name shows its fractions as decimals, which every
// font can draw.
void SheetCatalogue::Add(const TLabelSheet& sheet) {
    FSheets.push_back(sheet);
    TMessage entry = SheetEntry(sheet);
    if (sheet.Part.empty() && !entry.Args.empty())
        entry.Args.front() = ShownSheetName(sheet.Name).toStdString();
    FEntries << TranslatedMessage(entry);
}

// A sheet whose part number is a word of the query comes first: "L7160" and
// Enter take the L7160 and not one of the sheets that merely contain it.
std::vector<int> SheetCatalogue::Find(const QString& query) const {
    std::vector<int> found;
    for (const TLabelSheet* sheet : FindSheets(FSheets, query.toStdString()))
        found.push_back(static_cast<int>(sheet - FSheets.data()));
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::stable_partition(found.begin(), found.end(), [&](int index) {
        const QString part = QString::fromStdString(FSheets[static_cast<std::size_t>(index)].Part);
        return !part.isEmpty() && words.contains(part, Qt::CaseInsensitive);
    });
    return found;
}

int SheetCatalogue::IndexOf(const TTxm& txm) {
    if (!txm.SheetPart.empty())
        if (const TLabelSheet* sheet = FindSheetByPart(FSheets, txm.SheetBrand, txm.SheetPart))
            return static_cast<int>(sheet - FSheets.data());
    if (txm.Sheet.empty()) return -1;
    const auto found = std::find_if(FSheets.begin(), FSheets.end(), [&](const TLabelSheet& sheet) {
        return sheet.Part.empty() && sheet.Name == txm.Sheet;
    });
    if (found != FSheets.end()) return static_cast<int>(found - FSheets.begin());
    const TLabelSheet* builtIn = FindLabelSheet(txm.Sheet);
    if (builtIn == nullptr) return -1;
    Add(*builtIn);
    return static_cast<int>(FSheets.size()) - 1;
}
