#pragma once

#include <QString>
#include <QStringList>

// The families a page font of the layout's family is drawn with: the family
// itself when it is installed, else the font fontconfig matches for it, and
// after it a font for Chinese text. Fontconfig completes a pattern without
// a language with the user's, so a family that is not installed would
// become another font for each locale, and so would the fallback of Chinese
// characters: here the Latin font is matched for English and the fallback
// for Chinese, whatever the locale, so that the same layout gives the same
// pages everywhere. Each family is resolved once for the process.
QStringList PageFontFamilies(const QString& family);
