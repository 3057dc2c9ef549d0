#pragma once

#include <QLabel>
#include <functional>

#include "layout/ListCount.h"

class QPlainTextEdit;
class QTimer;

// The line under the list that says how many codes it holds and how many
// labels they fill. It counts again shortly after the list or the quantity
// switch changed, once for a burst of keystrokes, so that typing into a long
// list does not count the whole list at every key.
class TListCountPanel : public QLabel {
    Q_OBJECT
public:
    TListCountPanel(QPlainTextEdit* list, std::function<bool()> perLineQuantity,
                    QWidget* parent = nullptr);

    // Counts at the next turn of the event loop.
    void ScheduleCount();
    // Counts now.
    void Count();

    const TListCount& Counted() const { return FCount; }

private:
    QPlainTextEdit* FList;
    std::function<bool()> FPerLineQuantity;
    QTimer* FTimer;
    TListCount FCount;
};
