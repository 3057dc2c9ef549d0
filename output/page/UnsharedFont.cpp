#include "output/page/UnsharedFont.h"

QFont UnsharedFont(const QFont& font) {
    QFont copy = font;
    // A setter that changes a font gives that copy a private of its own;
    // setting the value back makes it equal to the original again.
    const QFont::HintingPreference hinting = font.hintingPreference();
    copy.setHintingPreference(hinting == QFont::PreferFullHinting ? QFont::PreferNoHinting
                                                                  : QFont::PreferFullHinting);
    copy.setHintingPreference(hinting);
    return copy;
}
