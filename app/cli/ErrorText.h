#pragma once

#include <QString>

#include "text/Export.h"

// The message as the error box shows it: a full stop is appended when the
// last character sorts after "." (so every message ending in a letter, a
// digit or a Chinese character gets one, one ending in "!" or ")" does not).
TARROWBY_EXPORT QString ErrorBoxText(const QString& message);
