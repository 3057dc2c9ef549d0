#pragma once

#include <string>

#include "layout/Txm.h"

// Reads the layout keys of sections "Txm" and "TextFont" into the record; a
// missing file or key, or an integer key that is not an integer, gives the
// default. `DataFile` is left as it is.
void ReadLayout(const std::string& fileName, TTxm& txm);

// Writes the layout keys one at a time, keeping every other key of the file.
// Throws EFileError "Unable to write to <file>" at the first key that fails;
// the keys before it stay written.
void WriteLayout(const std::string& fileName, const TTxm& txm);
