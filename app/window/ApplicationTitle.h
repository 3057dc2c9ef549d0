#pragma once

#include <QString>

// The program's own name: the text of its task bar entry and the caption of
// every error box. The trailing blank is part of it.
inline const QString ApplicationTitle = QStringLiteral("Tarrowby V2.6 ");
