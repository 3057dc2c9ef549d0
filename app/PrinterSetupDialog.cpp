#include "app/PrinterSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

TPrinterSetupDialog::TPrinterSetupDialog(QPrinter& printer, QWidget* parent)
    : QDialog(parent),
      Printer(printer),
      ComboBox_Printer(new QComboBox(this)),
      ComboBox_Paper(new QComboBox(this)),
      RadioButton_Portrait(new QRadioButton(QStringLiteral("纵向"), this)),
      RadioButton_Landscape(new QRadioButton(QStringLiteral("横向"), this)) {
    setWindowTitle(QStringLiteral("打印设置"));
    ComboBox_Printer->addItems(QPrinterInfo::availablePrinterNames());
    ComboBox_Printer->setCurrentText(printer.printerName());
    FillPapers(ComboBox_Printer->currentText());
    connect(ComboBox_Printer, &QComboBox::currentTextChanged, this,
            &TPrinterSetupDialog::FillPapers);
    const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
    RadioButton_Landscape->setChecked(landscape);
    RadioButton_Portrait->setChecked(!landscape);

    auto* orientation = new QHBoxLayout;
    orientation->addWidget(RadioButton_Portrait);
    orientation->addWidget(RadioButton_Landscape);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("打印机:"), ComboBox_Printer);
    form->addRow(QStringLiteral("纸张:"), ComboBox_Paper);
    form->addRow(QStringLiteral("方向:"), orientation);
    form->addRow(buttons);
}

void TPrinterSetupDialog::FillPapers(const QString& printerName) {
    const QString current = Printer.pageLayout().pageSize().name();
    ComboBox_Paper->clear();
    for (const QPageSize& size : QPrinterInfo::printerInfo(printerName).supportedPageSizes())
        ComboBox_Paper->addItem(size.name(), QVariant::fromValue(size));
    ComboBox_Paper->setCurrentText(current);
}

void TPrinterSetupDialog::accept() {
    if (!ComboBox_Printer->currentText().isEmpty())
        Printer.setPrinterName(ComboBox_Printer->currentText());
    if (ComboBox_Paper->currentIndex() >= 0)
        Printer.setPageSize(ComboBox_Paper->currentData().value<QPageSize>());
    Printer.setPageOrientation(RadioButton_Landscape->isChecked() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    QDialog::accept();
}
