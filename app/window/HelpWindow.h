#pragma once

#include <QDialog>
#include <QStringList>
#include <QUrl>

class QTextBrowser;

// The help page in a window of the program's own, so that it shows on every
// machine, launcher or not. Pages and anchors of the help itself are shown
// here; a link that leaves the help (web, mail) is handed on through
// OutsideLink.
class THelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* parent = nullptr);

    // Shows the page and brings the window up.
    void ShowPage(const QUrl& page);

    QTextBrowser* Browser;

signals:
    void OutsideLink(const QUrl& url);

private:
    void FollowLink(const QUrl& link);
};

// The help page in the language of the program's texts ("如何使用.htm" in
// Chinese, "how-to-use.htm" in English): the first of the folders given that
// holds it, else the folder the installation put it in, else the copy built
// into the program.
QUrl HelpPage(const QStringList& folders);
