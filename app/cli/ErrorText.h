#pragma once

#include <QString>

// The message as the error box shows it: a full stop is appended when the
// last character sorts after "." (so every message ending in a letter, a
// digit or a Chinese character gets one, one ending in "!" or ")" does not).
QString ErrorBoxText(const QString& message);
