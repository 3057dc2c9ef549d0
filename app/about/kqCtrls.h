#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

// What a link label does when clicked.
enum TLabelUsed { luStatic, luHttp, luEmail, luScroll };

// A label that can act as a web or e-mail link: under the mouse it shows its
// hover font and the hand cursor, and a click opens its target with the
// desktop's own handler.
class TkqLabel : public QLabel {
    Q_OBJECT

public:
    explicit TkqLabel(QWidget* parent = nullptr);

    // The font and text colour shown while the mouse is over the label.
    const QFont& StayFont() const { return stayFont_; }
    void setStayFont(const QFont& font) { stayFont_ = font; }
    const QColor& StayColor() const { return stayColor_; }
    void setStayColor(const QColor& color) { stayColor_ = color; }
    TLabelUsed LabelUsed() const { return labelUsed_; }
    void setLabelUsed(TLabelUsed used) { labelUsed_ = used; }
    const QString& UsedValue() const { return usedValue_; }
    void setUsedValue(const QString& value) { usedValue_ = value; }

    // The address a click opens; empty for labels that open nothing.
    QUrl Target() const;

signals:
    void clicked();
    // The desktop had nothing to open the target with.
    void openFailed(const QUrl& target);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SwapFonts();

    QFont stayFont_;
    QColor stayColor_;
    TLabelUsed labelUsed_ = luStatic;
    QString usedValue_;
    bool showingStayFont_ = false;
};

// A strip that scrolls its lines of text from right to left, one after the
// other, one pixel per timer tick.
class TkqScrollPanel : public QWidget {
    Q_OBJECT

public:
    explicit TkqScrollPanel(QWidget* parent = nullptr);

    const QStringList& ScrollStrings() const { return scrollStrings_; }
    void setScrollStrings(const QStringList& lines) { scrollStrings_ = lines; }
    bool Scrolled() const { return timer_.isActive(); }
    void setScrolled(bool on);
    int Next() const { return next_; }
    void setNext(int index) { next_ = index; }
    int Interval() const { return timer_.interval(); }
    void setInterval(int milliseconds) { timer_.setInterval(milliseconds); }

    // Where the left edge of the scrolling line stands, in pixels.
    int Offset() const { return offset_; }

    // One timer tick: the line moves one pixel left; once it has left the
    // panel the next line enters at the right edge, the first after the last.
    void ScrollStep();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool HasCurrentLine() const;
    int LineWidth() const;

    QStringList scrollStrings_;
    int next_ = -1;
    int offset_;
    bool stepped_ = false;
    QTimer timer_;
};
