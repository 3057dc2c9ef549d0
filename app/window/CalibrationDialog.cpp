#include "app/window/CalibrationDialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>

#include "app/window/ApplicationTitle.h"
#include "app/window/ErrorBox.h"
#include "files/AppState.h"
#include "output/print/CalibrationPage.h"
#include "translations/MessageText.h"

namespace {

QDoubleSpinBox* NewSpinBox(QWidget* parent, const char* name, double minimum, double maximum,
                           double value, const QString& suffix) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    box->setSingleStep(0.1);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

}  // namespace

TCalibrationDialog::TCalibrationDialog(QPrinter& printer, const TPageMetrics& metrics,
                                       std::string appIni, QWidget* parent)
    : QDialog(parent), Printer(printer), Metrics(metrics), AppIni(std::move(appIni)) {
    setWindowTitle(tr("打印机校准"));
    const TCalibration stored = ReadCalibration(AppIni, printer.printerName().toStdString());
    SpinBox_Across = NewSpinBox(this, "SpinBox_Across", -MaxCalibrationShiftMm,
                                MaxCalibrationShiftMm, stored.AcrossMm, tr(" 毫米"));
    SpinBox_Down = NewSpinBox(this, "SpinBox_Down", -MaxCalibrationShiftMm, MaxCalibrationShiftMm,
                              stored.DownMm, tr(" 毫米"));
    SpinBox_Scale = NewSpinBox(this, "SpinBox_Scale", MinCalibrationScale, MaxCalibrationScale,
                               stored.ScalePercent, tr(" %"));
    SpinBox_Across->setToolTip(tr("打印出来的内容偏左多少毫米, 就向右移动多少 (负数向左)"));
    SpinBox_Down->setToolTip(tr("打印出来的内容偏上多少毫米, 就向下移动多少 (负数向上)"));
    SpinBox_Scale->setToolTip(tr("打印机把页面拉长或缩短时的缩放比例, 一般为 100"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* printButton = buttons->addButton(tr("打印校准页"), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("Button_PrintCalibrationPage"));
    connect(printButton, &QPushButton::clicked, this, &TCalibrationDialog::PrintPage);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("打印机:"), new QLabel(printer.printerName(), this));
    form->addRow(tr("向右移动:"), SpinBox_Across);
    form->addRow(tr("向下移动:"), SpinBox_Down);
    form->addRow(tr("缩放:"), SpinBox_Scale);
    auto* explanation =
        new QLabel(tr("校准页每隔 50 毫米印一个十字, 用尺子量出十字到纸边的实际距离, "
                      "与标注的距离相减即是要移动的毫米数。"),
                   this);
    // The explanation wraps at the width of the fields and the buttons.
    explanation->setWordWrap(true);
    form->addRow(explanation);
    form->addRow(buttons);
    setMinimumWidth(CaptionRoom(windowTitle()));
}

TCalibration TCalibrationDialog::Calibration() const {
    return {SpinBox_Across->value(), SpinBox_Down->value(), SpinBox_Scale->value()};
}

void TCalibrationDialog::PrintPage() {
    try {
        PrintCalibrationPage(Printer, Metrics, CalibrationDots(Calibration(), Metrics));
    } catch (const std::exception& error) {
        QMessageBox::critical(this, ApplicationTitle, ErrorBoxText(ErrorText(error)));
    }
}

void TCalibrationDialog::accept() {
    try {
        WriteCalibration(AppIni, Printer.printerName().toStdString(), Calibration());
    } catch (const std::exception& error) {
        QMessageBox::critical(this, ApplicationTitle, ErrorBoxText(ErrorText(error)));
        return;
    }
    QDialog::accept();
}
