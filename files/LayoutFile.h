#pragma once

#include <string>

#include "layout/Txm.h"
#include "text/Export.h"

class IniFile;

// Reads the layout keys of sections "Txm" and "TextFont" into the record; a
// missing file or key, or an integer key that is not an integer, gives the
// default. `DataFile` is left as it is. A file that exists but cannot be
// read throws EFileError "Cannot open file <file>" and changes nothing.
TARROWBY_EXPORT void ReadLayout(const std::string& fileName, TTxm& txm);

// Writes the layout keys, keeping every other key of the file, in one
// replacement of the whole file: the file holds either the old layout or
// the new one, never a mix. The label sheet's keys ("Sheet", "SheetBrand",
// "SheetPart") and "Resolution" are written only when the layout holds a
// value for them or the file has the key already, so that a file of an
// older layout saved unchanged keeps its keys. Throws
// EFileError "Unable to write to <file>" when it cannot be saved; the file
// then stays as it was.
TARROWBY_EXPORT void WriteLayout(const std::string& fileName, const TTxm& txm);

// The same keys on a file already read, for callers that keep more keys in
// it and save once. Reading takes the decorations out of the file read (see
// IniFile::TakeString), so that a long one is held once.
void ReadLayoutKeys(IniFile& ini, TTxm& txm);
void SetLayoutKeys(IniFile& ini, const TTxm& txm);
