#include "app/ErrorBox.h"

#include <QMessageBox>

#include "app/ApplicationTitle.h"

void ShowErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, ApplicationTitle, ErrorBoxText(message));
}
