#pragma once

#include <QLocale>
#include <QTranslator>

#include "text/Export.h"

// Whether the program's own texts, written in Chinese, need no translation
// for this locale: its first language for texts is Chinese.
bool SpeaksChinese(const QLocale& locale);

// The program's texts in the locale's language (Chinese as written, English
// for every other language) and Qt's own texts (standard buttons, the print
// dialog) in the locale's language, installed in the running application
// for as long as this object lives.
class TARROWBY_EXPORT TProgramTranslators {
public:
    explicit TProgramTranslators(const QLocale& locale = QLocale::system());
    ~TProgramTranslators();
    TProgramTranslators(const TProgramTranslators&) = delete;
    TProgramTranslators& operator=(const TProgramTranslators&) = delete;

    // Whether the program's English texts are in use.
    bool InEnglish() const { return inEnglish_; }

private:
    QTranslator program_;
    QTranslator qt_;
    bool inEnglish_ = false;
    bool qtTexts_ = false;
};
