#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "layout/LabelDatabase.h"
#include "layout/LabelSheets.h"
#include "layout/Txm.h"
#include "text/Export.h"

// The label database of this machine: the template folders that the
// process's XDG_CONFIG_HOME, HOME and XDG_DATA_DIRS name (LabelTemplateFolders),
// read on first use and kept. Safe to call from any thread.
TARROWBY_EXPORT std::shared_ptr<const TLabelDatabase> InstalledLabelDatabase();

// Reads those folders again, for instance after a sheet was saved there;
// databases handed out before stay as they were.
TARROWBY_EXPORT void ReloadInstalledLabelDatabase();

// The sheet of that brand and part number, both compared without case, or
// nullptr. An equivalent part number is a sheet of its own in the database.
TARROWBY_EXPORT const TLabelSheet* FindSheetByPart(const std::vector<TLabelSheet>& sheets,
                                                   std::string_view brand, std::string_view part);

// The sheet a layout names: by its brand and part number in `database` when
// the layout names one and the database has it, else by its name `Sheet`
// among the built-in sheets; nothing for a layout with neither. A copy, so
// that it outlives the database it came from.
TARROWBY_EXPORT std::optional<TLabelSheet> ChosenSheet(const TTxm& txm,
                                                       const std::vector<TLabelSheet>& database);

// The same with the installed database, read only when the layout names a
// part number.
TARROWBY_EXPORT std::optional<TLabelSheet> ChosenSheet(const TTxm& txm);

// Makes the layout name the sheet: a sheet with a part number by its brand
// and part (and its name, which other versions of the program show), a
// built-in one by its name alone.
TARROWBY_EXPORT void NameSheet(TTxm& txm, const TLabelSheet& sheet);
