#pragma once

#include <QDialog>
#include <string>

#include "layout/Calibration.h"
#include "layout/PageMetrics.h"

class QDoubleSpinBox;
class QPrinter;

// The calibration of the selected printer: the shift across and down in
// millimetres and the scale in per cent, kept in APP.INI under the printer's
// name when the user confirms; a button prints the calibration page with the
// values shown, so that a second page proves them.
class TCalibrationDialog : public QDialog {
    Q_OBJECT
public:
    TCalibrationDialog(QPrinter& printer, const TPageMetrics& metrics, std::string appIni,
                       QWidget* parent = nullptr);

    TCalibration Calibration() const;
    void accept() override;

    QDoubleSpinBox* SpinBox_Across;
    QDoubleSpinBox* SpinBox_Down;
    QDoubleSpinBox* SpinBox_Scale;

private:
    void PrintPage();

    QPrinter& Printer;
    TPageMetrics Metrics;
    std::string AppIni;
};
