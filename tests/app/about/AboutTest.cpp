#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "UrlRecorder.h"
#include "app/about/W_About.h"
#include "app/about/kqCtrls.h"

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void captionAndVersionAreSetAtCreation() {
        TWin_About about;
        QCOMPARE(about.windowTitle(), QString("关于 - Tarrowby V2.6 "));
        QCOMPARE(about.Label2->text(), QString("版        本：V2.6"));
        QCOMPARE(about.size(), QSize(359, 277));
    }

    void linkLinesOpenTheMakersAddresses() {
        UrlRecorder desktop;
        TWin_About about;
        about.show();
        QTest::mouseClick(about.kqLabel1, Qt::LeftButton);
        QTest::mouseClick(about.kqLabel2, Qt::LeftButton);
        QCOMPARE(desktop.opened, (QVector<QUrl>{QUrl("mailto:tarrowby@example.org"),
                                                QUrl("https://tarrowby.example.org")}));
    }

    // Without a web browser or mail program (the offscreen platform has
    // none), the window says which link failed.
    void aLinkTheDesktopCannotOpenIsReported() {
        TWin_About about;
        about.show();
        QSignalSpy failures(&about, &TWin_About::LinkFailed);
        QTest::mouseClick(about.kqLabel2, Qt::LeftButton);
        QCOMPARE(failures.size(), 1);
        QCOMPARE(failures.front().front().toUrl(), QUrl("https://tarrowby.example.org"));
    }

    void thanksLineScrolls() {
        TWin_About about;
        TkqScrollPanel* panel = about.kqScrollPanel1;
        QCOMPARE(panel->ScrollStrings(),
                 QStringList{"感谢您使用本软件，您有什么要求，请告诉我们！"});
        QVERIFY(panel->Scrolled());
        QCOMPARE(panel->Interval(), 50);
        QCOMPARE(panel->Next(), 0);
        const int start = panel->Offset();
        QTRY_VERIFY(panel->Offset() < start);
    }

    void escapeClosesLikeTheCloseButton_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape key") << true;
    }
    void escapeClosesLikeTheCloseButton() {
        QFETCH(bool, escape);
        TWin_About about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        if (escape) {
            QTest::keyClick(&about, Qt::Key_Escape);
        } else {
            about.BitBtn1->click();
        }
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(AboutTest)
#include "AboutTest.moc"
