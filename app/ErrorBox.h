#pragma once

#include <QString>

#include "app/ErrorText.h"

class QWidget;

// The standard error box: error icon, the application title as caption.
void ShowErrorBox(QWidget* parent, const QString& message);
