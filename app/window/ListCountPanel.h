#pragma once

#include <QLabel>
#include <functional>
#include <string_view>

#include "layout/ListCount.h"

class QPlainTextEdit;
class QTimer;

// The line under the list that says how many codes it holds and how many
// labels they fill, as the counter given reads the list. It counts again
// shortly after the list changed or it is told to, once for a burst of keystrokes, so that typing
// into a long list does not count the whole list at every key.
class TListCountPanel : public QLabel {
    Q_OBJECT
public:
    using Counter = std::function<TListCount(std::string_view listText)>;
    TListCountPanel(QPlainTextEdit* list, Counter counter, QWidget* parent = nullptr);

    // Counts at the next turn of the event loop.
    void ScheduleCount();
    // Counts now.
    void Count();

    const TListCount& Counted() const { return FCount; }

signals:
    // The list was counted again: it may hold other codes than before.
    void ListCounted();

private:
    QPlainTextEdit* FList;
    Counter FCounter;
    QTimer* FTimer;
    TListCount FCount;
};
