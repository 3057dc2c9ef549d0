#include <QDoubleSpinBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "app/window/CalibrationDialog.h"
#include "files/AppState.h"

class CalibrationTest : public QObject {
    Q_OBJECT

private slots:
    void TheDialogShowsAndKeepsThePrintersCalibration();
};

void CalibrationTest::TheDialogShowsAndKeepsThePrintersCalibration() {
    QTemporaryDir folder;
    const std::string appIni = folder.filePath(QStringLiteral("APP.INI")).toStdString();
    QPrinter printer;
    const std::string name = printer.printerName().toStdString();
    WriteCalibration(appIni, name, {0.5, -1, 100});

    TCalibrationDialog dialog(printer, TPageMetrics{}, appIni);
    QCOMPARE(dialog.SpinBox_Across->value(), 0.5);
    QCOMPARE(dialog.SpinBox_Down->value(), -1.0);
    dialog.SpinBox_Down->setValue(1.5);
    dialog.SpinBox_Scale->setValue(99.5);
    dialog.reject();
    QCOMPARE(ReadCalibration(appIni, name), (TCalibration{0.5, -1, 100}));

    dialog.accept();
    QCOMPARE(ReadCalibration(appIni, name), (TCalibration{0.5, 1.5, 99.5}));
}

QTEST_MAIN(CalibrationTest)
#include "CalibrationTest.moc"
