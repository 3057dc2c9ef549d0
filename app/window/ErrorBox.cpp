#include "app/window/ErrorBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include "app/window/ApplicationTitle.h"

namespace {

// A title bar is about twice the height of its text; the icon and up to
// three buttons (close, maximise, minimise) are about as wide as it is high.
constexpr int TitleBarLinesPerHeight = 2;
constexpr int TitleBarSquares = 4;

}  // namespace

int CaptionRoom(const QString& caption) {
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    const int barHeight = TitleBarLinesPerHeight * metrics.height();
    return metrics.horizontalAdvance(caption) + TitleBarSquares * barHeight;
}

int ErrorBoxCaptionRoom() {
    return CaptionRoom(ApplicationTitle);
}

std::unique_ptr<QMessageBox> NewErrorBox(QWidget* parent, const QString& message) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, ApplicationTitle,
                                             ErrorBoxText(message), QMessageBox::Ok, parent);
    // The message box fixes its own size from its layout when it is shown, so
    // the room for the caption goes into the layout as an empty row.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(ErrorBoxCaptionRoom(), 0, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void ShowErrorBox(QWidget* parent, const QString& message) {
    NewErrorBox(parent, message)->exec();
}
