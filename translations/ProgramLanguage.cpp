#include "translations/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

bool SpeaksChinese(const QLocale& locale) {
    // The languages for texts (LANGUAGE, LC_MESSAGES), not those for numbers.
    const QStringList languages = locale.uiLanguages();
    return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Chinese;
}

TProgramTranslators::TProgramTranslators(const QLocale& locale) {
    if (!SpeaksChinese(locale)) {
        // Built into the program, so that the installed program and the
        // build tree find it alike.
        if (!program_.load(QStringLiteral(":/i18n/tarrowby_en.qm")))
            qWarning("The program's English texts are missing; it speaks Chinese");
        else
            inEnglish_ = QCoreApplication::installTranslator(&program_);
    }
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtTexts_ = QCoreApplication::installTranslator(&qt_);
}

TProgramTranslators::~TProgramTranslators() {
    if (qtTexts_) QCoreApplication::removeTranslator(&qt_);
    if (inEnglish_) QCoreApplication::removeTranslator(&program_);
}
