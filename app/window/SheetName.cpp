#include "app/window/SheetName.h"

#include <utility>

namespace {

// Each fraction with the digits after its decimal point.
constexpr std::pair<char16_t, const char16_t*> Fractions[] = {
    {u'¼', u"25"},  {u'½', u"5"},   {u'¾', u"75"},  {u'⅓', u"33"},  {u'⅔', u"67"},
    {u'⅛', u"125"}, {u'⅜', u"375"}, {u'⅝', u"625"}, {u'⅞', u"875"},
};

const char16_t* DecimalsOf(QChar character) {
    for (const auto& [fraction, decimals] : Fractions)
        if (character == QChar(fraction)) return decimals;
    return nullptr;
}

}  // namespace

QString ShownSheetName(const std::string& stored) {
    const QString name = QString::fromStdString(stored);
    QString shown;
    shown.reserve(name.size() + 8);
    for (const QChar character : name) {
        const char16_t* decimals = DecimalsOf(character);
        if (decimals == nullptr) {
            shown += character;
            continue;
        }
        // "1¾" is 1.75; a fraction on its own, "½", is 0.5.
        if (shown.isEmpty() || !shown.back().isDigit()) shown += u'0';
        shown += u'.';
        shown += QString::fromUtf16(decimals);
    }
    return shown;
}
