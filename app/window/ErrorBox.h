#pragma once

#include <QString>
#include <memory>

#include "app/cli/ErrorText.h"

class QMessageBox;
class QWidget;

// The width a window keeps so that a window manager can show its whole
// caption: the caption in a bold title font, the window icon and the title
// bar's buttons.
int CaptionRoom(const QString& caption);
// The room for the error box's caption, the application title.
int ErrorBoxCaptionRoom();

// The standard error box, not yet shown: error icon, the application title
// as caption, at least as wide as its caption.
std::unique_ptr<QMessageBox> NewErrorBox(QWidget* parent, const QString& message);

// Shows the standard error box and waits until it is closed.
void ShowErrorBox(QWidget* parent, const QString& message);
