#pragma once

#include <QDialog>
#include <QUrl>

class QFrame;
class QLabel;
class QPushButton;
class TkqLabel;
class TkqScrollPanel;

// Names the program, its version and where to reach its makers, with a line of
// thanks scrolling across the window.
class TWin_About : public QDialog {
    Q_OBJECT

public:
    explicit TWin_About(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    TkqLabel* kqLabel1;
    TkqLabel* kqLabel2;
    QLabel* Label6;
    TkqScrollPanel* kqScrollPanel1;
    QFrame* Bevel1;
    QPushButton* BitBtn1;

signals:
    // A link of the window could not be opened by the desktop.
    void LinkFailed(const QUrl& url);

private:
    void FormCreate();
};
