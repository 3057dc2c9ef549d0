#pragma once

#include <QString>

#include "text/Export.h"

// The folder that holds APP.INI, ending in "/". A program run from its own
// build folder (`buildDir`), or from a folder holding a file
// "tarrowby.portable" beside it, keeps it beside the executable; any other,
// an installed one whoever runs it, keeps it in
// $XDG_CONFIG_HOME/tarrowby/ (~/.config/tarrowby/ when the variable is not
// set).
QString StateFolder(const QString& applicationDir, const QString& buildDir);
// The state folder of the running program (an application object exists).
TARROWBY_EXPORT QString ProgramStateFolder();

// Makes the folder when it is missing, so that the window's close can write
// APP.INI into it. Errors surface when the file is written.
TARROWBY_EXPORT void MakeStateFolder(const QString& stateFolder);
