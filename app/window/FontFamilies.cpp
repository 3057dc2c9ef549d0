#include "app/window/FontFamilies.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <algorithm>

QString FamilyWithoutFoundry(const QString& name) {
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    return QString(name).remove(foundry).trimmed();
}

QString DrawnFontFamily(const QString& name) {
    QFont font(FamilyWithoutFoundry(name));
    return FamilyWithoutFoundry(QFontInfo(font).family());
}

QStringList InstalledFontFamilies() {
    QStringList families;
    for (const QString& listed : QFontDatabase::families()) {
        const QString family = FamilyWithoutFoundry(listed);
        if (family.isEmpty() || families.contains(family, Qt::CaseInsensitive)) continue;
        // An alias draws with another family than its own name.
        if (DrawnFontFamily(family).compare(family, Qt::CaseInsensitive) != 0) continue;
        families << family;
    }
    std::sort(families.begin(), families.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    return families;
}
