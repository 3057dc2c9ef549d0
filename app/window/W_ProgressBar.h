#pragma once

#include <QWidget>
#include <functional>

#include "layout/Progress.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// The small frameless window that stands on top while pages are composed: a
// message and a bar that advances once per block. It cannot cancel anything,
// but a verification, which reads every symbol back and may take long: for
// one the window grows a cancel button under the bar.
// ProgressFinish closes it and it deletes itself on closing, so it is created
// with new for one composition and not used afterwards.
class TWin_ProgressBar : public QWidget, public ProgressSink {
    Q_OBJECT

public:
    explicit TWin_ProgressBar(QWidget* owner = nullptr);

    void ProgressStart(const std::string& message, std::int32_t total) override;
    void ProgressStep() override;
    void ProgressFinish() override;

    // Adds the cancel button, which calls `cancel` when pressed; before
    // ProgressStart.
    void OfferCancel(std::function<void()> cancel);
    // Says inside the bar which page the work is at, of how many.
    void ProgressPage(int page, int pageCount);

    QFrame* Bevel1;
    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QPushButton* CancelButton = nullptr;
};
