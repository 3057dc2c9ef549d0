#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <QVector>

// Stands in for the desktop's web browser and mail program: every address the
// program hands to QDesktopServices for these schemes is kept here instead.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder() {
        for (const char* scheme : {"mailto", "http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~UrlRecorder() override {
        for (const char* scheme : {"mailto", "http", "https"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    QVector<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};
