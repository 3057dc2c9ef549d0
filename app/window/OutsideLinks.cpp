#include "app/window/OutsideLinks.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QUrl>

void SayCannotOpen(QMainWindow* window, const QUrl& url) {
    if (!window) return;
    window->statusBar()->showMessage(
        QCoreApplication::translate("OutsideLinks", "无法打开 %1：没有可用的程序")
            .arg(url.toDisplayString()),
        10000);
}
