#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QWindow>

#include "app/window/W_ProgressBar.h"

namespace {

TEST(ProgressBar, HasTheDesignedLayout) {
    auto* window = new TWin_ProgressBar;
    EXPECT_EQ(window->size(), QSize(233, 49));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window->Bevel1->geometry(), QRect(0, 0, 233, 49));
    EXPECT_EQ(window->Label1->geometry(), QRect(4, 6, 225, 13));
    EXPECT_EQ(window->ProgressBar1->geometry(), QRect(8, 24, 217, 17));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("正在进行中，请稍候……"));
    EXPECT_EQ(window->font().pixelSize(), 12);
    EXPECT_FALSE(window->isVisible());
    delete window;
}

TEST(ProgressBar, OneEntryFillsTheBarWithItsOneStep) {
    QPointer<TWin_ProgressBar> window = new TWin_ProgressBar;
    window->ProgressStart("正在输出条形码，请稍候……", 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->ProgressBar1->maximum(), 1);
    EXPECT_EQ(window->ProgressBar1->value(), 0);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("正在输出条形码，请稍候……"));
    window->ProgressStep();
    EXPECT_EQ(window->ProgressBar1->value(), 1);
    window->ProgressFinish();
    EXPECT_FALSE(window->isVisible());
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST(ProgressBar, AnEmptyMessageKeepsTheDesignedText) {
    auto* window = new TWin_ProgressBar;
    window->ProgressStart("", 10);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("正在进行中，请稍候……"));
    EXPECT_EQ(window->ProgressBar1->maximum(), 10);
    window->ProgressFinish();
}

// Counts the paints that reach a window while it is on screen.
class ExposedPaints : public QObject {
public:
    int Count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget->windowHandle() &&
            widget->windowHandle()->isExposed())
            ++Count;
        return false;
    }
};

// The work that follows does not return to the event loop: the window must be
// on screen and painted before the start returns.
TEST(ProgressBar, IsOnScreenAndPaintedWhenStartReturns) {
    auto* window = new TWin_ProgressBar;
    ExposedPaints paints;
    window->installEventFilter(&paints);
    window->ProgressStart("", 3);
    ASSERT_TRUE(window->windowHandle());
    EXPECT_TRUE(window->windowHandle()->isExposed());
    EXPECT_GE(paints.Count, 1);
    window->removeEventFilter(&paints);
    window->ProgressFinish();
}

}  // namespace
