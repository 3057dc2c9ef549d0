#include <QEnterEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "UrlRecorder.h"
#include "app/about/kqCtrls.h"

class KqCtrlsTest : public QObject {
    Q_OBJECT

private:
    static void Hover(QWidget* widget) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(widget, &enter);
    }
    static void Unhover(QWidget* widget) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }

    static QFont HoverFont() {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(17);
        font.setUnderline(true);
        return font;
    }

private slots:
    void clickOpensTheLabelsTarget_data() {
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("usedValue");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("address");
        QTest::newRow("mail to the used value") << int(luEmail) << "someone@example.org"
                                                << "写信给我们"
                                                << "mailto"
                                                << "someone@example.org";
        QTest::newRow("mail to the whole caption") << int(luEmail) << ""
                                                   << "电子邮件：someone@example.org"
                                                   << "mailto"
                                                   << "电子邮件：someone@example.org";
        QTest::newRow("web site from the used value") << int(luHttp) << "https://site.example.org/a"
                                                      << "我们的网站"
                                                      << "https"
                                                      << "https://site.example.org/a";
        QTest::newRow("web site from the caption") << int(luHttp) << ""
                                                   << "https://site.example.org"
                                                   << "https"
                                                   << "https://site.example.org";
        QTest::newRow("plain label") << int(luStatic) << "https://x.example.org"
                                     << "x"
                                     << ""
                                     << "";
        QTest::newRow("scroll label") << int(luScroll) << "https://x.example.org"
                                      << "x"
                                      << ""
                                      << "";
    }
    void clickOpensTheLabelsTarget() {
        QFETCH(int, used);
        QFETCH(QString, usedValue);
        QFETCH(QString, caption);
        QFETCH(QString, scheme);
        QFETCH(QString, address);
        UrlRecorder desktop;
        TkqLabel label;
        label.setText(caption);
        label.setLabelUsed(TLabelUsed(used));
        label.setUsedValue(usedValue);
        label.adjustSize();
        label.show();
        QSignalSpy clicks(&label, &TkqLabel::clicked);
        QTest::mouseClick(&label, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
        if (scheme.isEmpty()) {
            QVERIFY(desktop.opened.isEmpty());
            return;
        }
        QCOMPARE(desktop.opened.size(), 1);
        const QUrl opened = desktop.opened.front();
        QCOMPARE(opened.scheme(), scheme);
        const QString rest = scheme == "mailto" ? opened.path() : opened.toString();
        QCOMPARE(rest, address);
    }

    void hoverSwapsFontAndCursorOfEnabledLinks_data() {
        QTest::addColumn<int>("used");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("swaps");
        QTest::newRow("web link") << int(luHttp) << true << true;
        QTest::newRow("mail link") << int(luEmail) << true << true;
        QTest::newRow("scroll label") << int(luScroll) << true << true;
        QTest::newRow("plain label") << int(luStatic) << true << false;
        QTest::newRow("disabled link") << int(luHttp) << false << false;
    }
    void hoverSwapsFontAndCursorOfEnabledLinks() {
        QFETCH(int, used);
        QFETCH(bool, enabled);
        QFETCH(bool, swaps);
        TkqLabel label;
        label.setText("https://site.example.org");
        label.setLabelUsed(TLabelUsed(used));
        label.setStayFont(HoverFont());
        label.setEnabled(enabled);
        const QFont normal = label.font();

        Hover(&label);
        QCOMPARE(label.font(), swaps ? HoverFont() : normal);
        QCOMPARE(label.StayFont(), swaps ? normal : HoverFont());
        QCOMPARE(label.cursor().shape(), swaps ? Qt::PointingHandCursor : Qt::ArrowCursor);

        Unhover(&label);
        QCOMPARE(label.font(), normal);
        QCOMPARE(label.StayFont(), HoverFont());
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    }

    void labelDisabledUnderTheMouseGetsItsFontBack() {
        TkqLabel label;
        label.setLabelUsed(luHttp);
        label.setStayFont(HoverFont());
        const QFont normal = label.font();
        Hover(&label);
        label.setEnabled(false);
        Unhover(&label);
        QCOMPARE(label.font(), normal);
        QCOMPARE(label.cursor().shape(), Qt::ArrowCursor);
    }

    void scrollStepWrapsToTheFirstLine_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("one line comes in again")
            << QStringList{"感谢您使用本软件"} << QList<int>{0, 0};
        QTest::newRow("three lines in turn")
            << QStringList{"one", "second line", "3"} << QList<int>{1, 2, 0, 1};
    }
    void scrollStepWrapsToTheFirstLine() {
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, order);
        TkqScrollPanel panel;
        panel.resize(120, 25);
        panel.show();
        QCOMPARE(panel.Offset(), 120);
        panel.setScrollStrings(lines);
        panel.setNext(0);
        int current = 0;
        for (int expected : order) {
            const int lineWidth = QFontMetrics(panel.font()).horizontalAdvance(lines[current]);
            const int offset = panel.Offset();
            // The line moves left until its right edge has reached x = 0...
            for (int step = 0; step < offset + lineWidth; ++step) panel.ScrollStep();
            QCOMPARE(panel.Offset(), -lineWidth);
            QCOMPARE(panel.Next(), current);
            // ...and one step later the next line stands at the right edge.
            panel.ScrollStep();
            QCOMPARE(panel.Offset(), 119);
            QCOMPARE(panel.Next(), expected);
            current = expected;
        }
    }

    void scrollStepWithoutALineDoesNothing() {
        TkqScrollPanel panel;
        panel.resize(120, 25);
        panel.show();
        panel.setScrollStrings({"a"});
        panel.setNext(1);
        panel.ScrollStep();
        QCOMPARE(panel.Offset(), 120);
        QCOMPARE(panel.Next(), 1);
    }

    void paintingShowsTheLineOnlyWhileScrolling() {
        TkqScrollPanel panel;
        panel.resize(200, 25);
        panel.show();
        QPalette colours = panel.palette();
        colours.setColor(QPalette::Window, Qt::white);
        colours.setColor(QPalette::WindowText, Qt::red);
        panel.setPalette(colours);
        panel.setScrollStrings({"感谢您使用本软件"});
        panel.setNext(0);
        for (int step = 0; step < 150; ++step) panel.ScrollStep();
        const int left = panel.Offset();
        const int right = left + QFontMetrics(panel.font()).horizontalAdvance("感谢您使用本软件");

        auto redColumns = [&panel] {
            const QImage image = panel.grab().toImage();
            QList<int> columns;
            for (int x = 0; x < image.width(); ++x) {
                for (int y = 0; y < image.height(); ++y) {
                    if (image.pixelColor(x, y) != QColor(Qt::white)) {
                        columns.append(x);
                        break;
                    }
                }
            }
            return columns;
        };

        QVERIFY(redColumns().isEmpty());
        panel.setScrolled(true);
        const QList<int> columns = redColumns();
        panel.setScrolled(false);
        QVERIFY(!columns.isEmpty());
        QVERIFY2(columns.front() >= left && columns.back() < right,
                 qPrintable(QString("text in %1..%2, line at %3..%4")
                                .arg(columns.front())
                                .arg(columns.back())
                                .arg(left)
                                .arg(right)));
    }
};

QTEST_MAIN(KqCtrlsTest)
#include "KqCtrlsTest.moc"
