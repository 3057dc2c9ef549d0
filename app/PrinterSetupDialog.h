#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;
class QRadioButton;

// The printer setup: which printer, which paper, which orientation. The
// choices reach the printer only when the user confirms.
class TPrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPrinterSetupDialog(QPrinter& printer, QWidget* parent = nullptr);

    void accept() override;

private:
    void FillPapers(const QString& printerName);

    QPrinter& Printer;
    QComboBox* ComboBox_Printer;
    QComboBox* ComboBox_Paper;
    QRadioButton* RadioButton_Portrait;
    QRadioButton* RadioButton_Landscape;
};
