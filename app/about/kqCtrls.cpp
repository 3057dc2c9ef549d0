#include "app/about/kqCtrls.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

TkqLabel::TkqLabel(QWidget* parent)
    : QLabel(parent), stayFont_(font()), stayColor_(palette().color(QPalette::WindowText)) {
    setTextFormat(Qt::PlainText);
}

QUrl TkqLabel::Target() const {
    const QString address = usedValue_.isEmpty() ? text() : usedValue_;
    switch (labelUsed_) {
        case luHttp:
            return QUrl::fromUserInput(address);
        case luEmail:
            return QUrl(QStringLiteral("mailto:") + address);
        case luStatic:
        case luScroll:
            break;
    }
    return {};
}

void TkqLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    if (isEnabled() && labelUsed_ != luStatic && !showingStayFont_) {
        SwapFonts();
        setCursor(Qt::PointingHandCursor);
    }
}

// Swapping back depends only on whether the hover font is showing, so a label
// disabled while under the mouse still gets its own font back.
void TkqLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    if (showingStayFont_) {
        SwapFonts();
        unsetCursor();
    }
}

void TkqLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) {
        return;
    }
    emit clicked();
    const QUrl target = Target();
    if (target.isValid() && !QDesktopServices::openUrl(target)) {
        emit openFailed(target);
    }
}

void TkqLabel::SwapFonts() {
    const QFont shownFont = font();
    setFont(stayFont_);
    stayFont_ = shownFont;
    QPalette colours = palette();
    const QColor shownColor = colours.color(QPalette::WindowText);
    colours.setColor(QPalette::WindowText, stayColor_);
    setPalette(colours);
    stayColor_ = shownColor;
    showingStayFont_ = !showingStayFont_;
}

// The panel's own colour is filled in before each paint, as a bare panel
// would show it.
TkqScrollPanel::TkqScrollPanel(QWidget* parent) : QWidget(parent), offset_(width()) {
    setAutoFillBackground(true);
    connect(&timer_, &QTimer::timeout, this, &TkqScrollPanel::ScrollStep);
}

void TkqScrollPanel::setScrolled(bool on) {
    if (on) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

// Until the first step the line waits just beyond the right edge, wherever
// the window finally places and sizes the panel.
void TkqScrollPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!stepped_) {
        offset_ = width();
    }
}

bool TkqScrollPanel::HasCurrentLine() const {
    return next_ >= 0 && next_ < scrollStrings_.size();
}

int TkqScrollPanel::LineWidth() const {
    return QFontMetrics(font()).horizontalAdvance(scrollStrings_[next_]);
}

void TkqScrollPanel::ScrollStep() {
    if (!HasCurrentLine()) {
        return;
    }
    update();
    stepped_ = true;
    --offset_;
    if (offset_ < -LineWidth()) {
        offset_ = width() - 1;
        ++next_;
        if (next_ == scrollStrings_.size()) {
            next_ = 0;
        }
    }
}

// Only the two strips beside the line are filled; the line is drawn on its
// own background.
void TkqScrollPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = palette().color(QPalette::Window);
    if (!Scrolled() || !HasCurrentLine()) {
        painter.fillRect(rect(), background);
        return;
    }
    const int lineWidth = LineWidth();
    painter.fillRect(QRect(0, 0, offset_, height()), background);
    painter.fillRect(QRect(offset_ + lineWidth, 0, width() - offset_ - lineWidth, height()),
                     background);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBackground(background);
    painter.setBackgroundMode(Qt::OpaqueMode);
    const int textHeight = QFontMetrics(font()).height();
    const int top = (height() - textHeight) / 2;
    painter.drawText(QRect(offset_, top, lineWidth, textHeight), Qt::TextSingleLine,
                     scrollStrings_[next_]);
}
