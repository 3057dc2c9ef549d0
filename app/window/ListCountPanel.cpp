#include "app/window/ListCountPanel.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace {

// Long enough to take a burst of keys as one change, short enough to look
// immediate.
constexpr int CountDelayMs = 120;

}  // namespace

TListCountPanel::TListCountPanel(QPlainTextEdit* list, Counter counter, QWidget* parent)
    : QLabel(parent), FList(list), FCounter(std::move(counter)), FTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("Label_ListCount"));
    setWordWrap(true);
    setContentsMargins(2, 1, 2, 1);
    FTimer->setSingleShot(true);
    FTimer->setInterval(CountDelayMs);
    connect(FTimer, &QTimer::timeout, this, &TListCountPanel::Count);
    connect(FList, &QPlainTextEdit::textChanged, this, &TListCountPanel::ScheduleCount);
    Count();
}

void TListCountPanel::ScheduleCount() {
    FTimer->start();
}

void TListCountPanel::Count() {
    FTimer->stop();
    FCount = FCounter(FList->toPlainText().toStdString());
    QString text = tr("条码：%1  标签：%2").arg(FCount.Codes).arg(FCount.Labels);
    if (FCount.LinesInError > 0) text += u'\n' + tr("有误：%1 行").arg(FCount.LinesInError);
    setText(text);
    emit ListCounted();
}
