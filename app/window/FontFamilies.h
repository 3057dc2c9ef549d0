#pragma once

#include <QString>
#include <QStringList>

// The typefaces as a font dialog shows them: one entry per family. The font
// database names a family once per foundry when several foundries provide
// it ("Nimbus Sans [urw]", "Nimbus Sans [URW ]"); those are one family here.

// "Nimbus Sans [URW ]" -> "Nimbus Sans"; a name without a foundry is
// returned trimmed.
QString FamilyWithoutFoundry(const QString& name);

// The installed families, each once, without the generic aliases
// ("Sans Serif", "Monospace") that only stand for another family, sorted
// as the user's language sorts them.
QStringList InstalledFontFamilies();

// The family the system draws for a name: the name's own family when it is
// installed, else the system's substitute (for "Arial", Liberation Sans or
// Nimbus Sans, whatever the font configuration names).
QString DrawnFontFamily(const QString& name);
