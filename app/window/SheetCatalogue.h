#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "layout/LabelSheets.h"
#include "layout/Txm.h"

// The label sheets the sheet box offers: the installed label database (the
// user's own templates first), the one composition looks sheets up in, when
// it holds any sheet, the built-in sheets otherwise; each with the line that
// shows it in the user's language.
class SheetCatalogue {
public:
    SheetCatalogue();
    // Reads the template folders again, as after saving a sheet of one's own.
    void Reload();

    const std::vector<TLabelSheet>& Sheets() const { return FSheets; }
    const QStringList& Entries() const { return FEntries; }
    // The sheets matching what the user typed, by index, in the catalogue's
    // order.
    std::vector<int> Find(const QString& query) const;
    // The sheet a layout names, by brand and part number or by its name, or
    // -1. A built-in sheet that an older layout names is added when the
    // database stands in for the built-in list, so that the layout keeps its
    // sheet.
    int IndexOf(const TTxm& txm);

private:
    void Fill();
    void Add(const TLabelSheet& sheet);

    std::vector<TLabelSheet> FSheets;
    QStringList FEntries;
};
