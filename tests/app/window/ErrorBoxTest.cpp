#include <QTest>

#include "app/window/ErrorBox.h"

class ErrorBoxTest : public QObject {
    Q_OBJECT

private slots:
    void FullStopFollowsTheLastCharacter_data();
    void FullStopFollowsTheLastCharacter();
};

void ErrorBoxTest::FullStopFollowsTheLastCharacter_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Chinese") << "请输入起始条形码"
                             << "请输入起始条形码.";
    QTest::newRow("letter") << "Cannot open file /a/b.txt"
                            << "Cannot open file /a/b.txt.";
    QTest::newRow("quote") << "'' is not a valid integer value"
                           << "'' is not a valid integer value.";
    QTest::newRow("full stop") << "done."
                               << "done.";
    QTest::newRow("exclamation") << "stop!"
                                 << "stop!";
    QTest::newRow("closing parenthesis") << "(a)"
                                         << "(a)";
    QTest::newRow("digit") << "page 3"
                           << "page 3.";
    QTest::newRow("slash") << "folder/"
                           << "folder/.";
    QTest::newRow("empty") << ""
                           << "";
}

void ErrorBoxTest::FullStopFollowsTheLastCharacter() {
    QFETCH(QString, message);
    QTEST(ErrorBoxText(message), "shown");
}

QTEST_MAIN(ErrorBoxTest)
#include "ErrorBoxTest.moc"
