#pragma once

#include <string>

#include "layout/LabelSheets.h"
#include "text/Export.h"

// gLabels' folder of the user's own templates: "libglabels/templates" under
// XDG_CONFIG_HOME, else under ~/.config (HOME); empty when neither is set.
// The label database reads it first (LabelTemplateFolders).
TARROWBY_EXPORT std::string UserTemplateFolder(const char* xdgConfigHome, const char* home);

// The file a sheet is saved as: "brand_part.template", every character that
// is not a letter, digit, '-' or '.' of ASCII made '_'.
TARROWBY_EXPORT std::string SheetTemplateFileName(const TLabelSheet& sheet);

enum class SheetSaveOutcome {
    Saved,
    Exists,  // another file has the name, and it was not to be replaced
};

// Writes the sheet as a template file (SheetTemplateXml) into the folder,
// creating the folder when needed, and gives the file's path in `path`. The
// file is written whole under a temporary name and then takes its own: a
// file already there is replaced only when `replace` is true, else it stays
// as it is and the answer is Exists, also when it appears while writing.
// Throws EFileError (CannotCreateFile, UnableToWrite) when the folder or the
// file cannot be written; nothing is left behind then.
TARROWBY_EXPORT SheetSaveOutcome SaveSheetTemplate(const TLabelSheet& sheet,
                                                   const std::string& folder, bool replace,
                                                   std::string& path);
