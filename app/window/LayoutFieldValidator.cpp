#include "app/window/LayoutFieldValidator.h"

#include <QRegularExpression>

#include "text/IntegerText.h"

LayoutFieldValidator::LayoutFieldValidator(std::int32_t least, std::int32_t most, QObject* parent)
    : QValidator(parent), FLeast(least), FMost(most) {}

QValidator::State LayoutFieldValidator::validate(QString& input, int&) const {
    // Leading blanks are read over; an empty field reads as 0.
    const QString started = QString(input).remove(QRegularExpression(QStringLiteral("^ +")));
    if (started.isEmpty()) return Intermediate;
    static const QRegularExpression opening(QStringLiteral("^([+-]|\\$|x|0x)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (opening.match(started).hasMatch())
        return started.startsWith(QLatin1Char('-')) && FLeast >= 0 ? Invalid : Intermediate;
    const std::optional<std::int32_t> value = ParseInteger(input.toStdString());
    if (!value) return Invalid;
    if (*value >= FLeast && *value <= FMost) return Acceptable;
    // More digits only take a number further from 0.
    const bool decimal = started.front().isDigit() || started.front() == QLatin1Char('-') ||
                         started.front() == QLatin1Char('+');
    const bool hexadecimal =
        !decimal || started.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    if (*value > FMost && (*value >= 0 || hexadecimal)) return Invalid;
    if (*value < FLeast && *value < 0) return Invalid;
    return Intermediate;
}
