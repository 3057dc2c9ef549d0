#pragma once

class QMainWindow;
class QUrl;

// Says in the window's status bar that the desktop has nothing to open the
// address with; the message stays for a few seconds.
void SayCannotOpen(QMainWindow* window, const QUrl& url);
