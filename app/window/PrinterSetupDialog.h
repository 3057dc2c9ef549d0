#pragma once

#include <QDialog>

class QComboBox;
class QPrinter;
class QRadioButton;

// The printer setup: which printer, which paper, which orientation and at
// which of the printer's resolutions. The choices reach the printer only
// when the user confirms.
class TPrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    // `resolution` is the resolution choice in force for the printer's
    // queue (empty: the queue's own).
    TPrinterSetupDialog(QPrinter& printer, const QString& resolution, QWidget* parent = nullptr);

    void accept() override;
    // The chosen resolution's name for the queue's job option; empty when
    // the queue names none.
    QString Resolution() const;

private:
    void FillPapers(const QString& printerName);
    void FillResolutions(const QString& printerName, const QString& preset);

    QPrinter& Printer;
    QComboBox* ComboBox_Printer;
    QComboBox* ComboBox_Paper;
    QComboBox* ComboBox_Resolution;
    QRadioButton* RadioButton_Portrait;
    QRadioButton* RadioButton_Landscape;
};
