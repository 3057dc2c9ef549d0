#include "app/cli/ErrorText.h"

#include <QList>

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty()) return message;
    const char32_t last = message.toUcs4().back();
    return last > U'.' ? message + QLatin1Char('.') : message;
}
