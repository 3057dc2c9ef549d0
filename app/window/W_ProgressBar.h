#pragma once

#include <QWidget>

#include "layout/Progress.h"

class QFrame;
class QLabel;
class QProgressBar;

// The small frameless window that stands on top while pages are composed: a
// message and a bar that advances once per block. It cannot cancel anything.
// ProgressFinish closes it and it deletes itself on closing, so it is created
// with new for one composition and not used afterwards.
class TWin_ProgressBar : public QWidget, public ProgressSink {
    Q_OBJECT

public:
    explicit TWin_ProgressBar(QWidget* owner = nullptr);

    void ProgressStart(const std::string& message, std::int32_t total) override;
    void ProgressStep() override;
    void ProgressFinish() override;

    QFrame* Bevel1;
    QLabel* Label1;
    QProgressBar* ProgressBar1;
};
