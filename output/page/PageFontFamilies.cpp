#include "output/page/PageFontFamilies.h"

#include <fontconfig/fontconfig.h>

#include <QHash>
#include <memory>
#include <mutex>

namespace {

// Latin text and the characters no script claims are matched for this
// language; the captions' other script, Chinese, for the next.
constexpr const char* LatinLanguage = "en";
constexpr const char* ChineseLanguage = "zh-cn";
// A character every Chinese font has.
constexpr FcChar32 ChineseCharacter = 0x4E2D;  // 中

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

// The family asked for with the language set, completed as fontconfig
// completes every pattern.
PatternPtr Request(const QString& family, const char* language) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return nullptr;
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(name.constData()));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

QString FamilyOf(FcPattern* font) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &name) != FcResultMatch || !name) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(name));
}

// Whether the font is the family asked for under any of its names.
bool IsFamily(FcPattern* font, const QString& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (QString::fromUtf8(reinterpret_cast<const char*>(name))
                .compare(family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The family itself when installed, else fontconfig's best match for it
// in Latin text.
QString LatinFamily(const QString& family) {
    const PatternPtr pattern = Request(family, LatinLanguage);
    if (!pattern) return family;
    FcResult result = FcResultNoMatch;
    const PatternPtr font(FcFontMatch(nullptr, pattern.get(), &result));
    if (!font || result != FcResultMatch || IsFamily(font.get(), family)) return family;
    const QString matched = FamilyOf(font.get());
    return matched.isEmpty() ? family : matched;
}

// The first font in fontconfig's order for the family in Chinese text that
// has Chinese characters.
QString ChineseFamily(const QString& family) {
    const PatternPtr pattern = Request(family, ChineseLanguage);
    if (!pattern) return {};
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetDeleter> fonts(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (!fonts) return {};
    for (int i = 0; i < fonts->nfont; ++i) {
        FcCharSet* characters = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch &&
            FcCharSetHasChar(characters, ChineseCharacter))
            return FamilyOf(fonts->fonts[i]);
    }
    return {};
}

}  // namespace

QStringList PageFontFamilies(const QString& family) {
    static std::mutex mutex;
    static QHash<QString, QStringList> resolved;
    const std::lock_guard lock(mutex);
    if (const auto known = resolved.constFind(family); known != resolved.constEnd()) return *known;
    QStringList families{LatinFamily(family)};
    const QString chinese = ChineseFamily(family);
    if (!chinese.isEmpty() && !families.contains(chinese)) families.append(chinese);
    resolved.insert(family, families);
    return families;
}
