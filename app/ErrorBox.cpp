#include "app/ErrorBox.h"

#include <QMessageBox>

#include "app/ApplicationTitle.h"

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty()) return message;
    const char32_t last = message.toUcs4().back();
    return last > U'.' ? message + QLatin1Char('.') : message;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, ApplicationTitle, ErrorBoxText(message));
}
