#include "app/window/W_ProgressBar.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace {

// How long a window manager may take to put the window on screen.
constexpr qint64 MappingMilliseconds = 1000;

}  // namespace

TWin_ProgressBar::TWin_ProgressBar(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Bevel1(new QFrame(this)),
      Label1(new QLabel(tr("正在进行中，请稍候……"), this)),
      ProgressBar1(new QProgressBar(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    QFont windowFont(QStringLiteral("宋体"));
    windowFont.setPixelSize(12);
    setFont(windowFont);

    Bevel1->setGeometry(0, 0, 233, 49);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Label1->setGeometry(4, 6, 225, 13);
    Label1->setAlignment(Qt::AlignCenter);
    ProgressBar1->setGeometry(8, 24, 217, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    setFixedSize(Bevel1->size());
}

void TWin_ProgressBar::ProgressStart(const std::string& message, std::int32_t total) {
    ProgressBar1->setMaximum(total);
    // The composition names its work in the program's own words.
    if (!message.empty()) Label1->setText(QCoreApplication::translate("Compose", message.c_str()));
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    // The window manager maps the window in its own time, and a paint before
    // that reaches nothing; the work that follows does not return to the
    // event loop. So wait until the window is on screen, then paint it.
    QElapsedTimer waiting;
    waiting.start();
    while (!(windowHandle() && windowHandle()->isExposed()) &&
           waiting.elapsed() < MappingMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(2);
    }
    repaint();
}

void TWin_ProgressBar::OfferCancel(std::function<void()> cancel) {
    CancelButton = new QPushButton(tr("取消"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(79, 47, 75, 23);
    Bevel1->setGeometry(0, 0, 233, 77);
    setFixedSize(Bevel1->size());
    connect(CancelButton, &QPushButton::clicked, this, [this, cancel = std::move(cancel)] {
        CancelButton->setEnabled(false);
        cancel();
    });
}

void TWin_ProgressBar::ProgressPage(int page, int pageCount) {
    // The bar's format reads %-sequences; the page text has none.
    ProgressBar1->setFormat(tr("第 %1 / %2 页").arg(page).arg(pageCount));
    ProgressBar1->setTextVisible(true);
}

void TWin_ProgressBar::ProgressStep() {
    ProgressBar1->setValue(ProgressBar1->value() + 1);
}

void TWin_ProgressBar::ProgressFinish() {
    close();
}
