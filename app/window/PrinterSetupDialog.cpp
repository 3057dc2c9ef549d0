#include "app/window/PrinterSetupDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

#include "output/queue/CupsQueue.h"

namespace {

// A choice named by its dots is shown as them; a driver's own word (hpcups'
// "Draft") with the dots it prints at.
QString ResolutionText(const TResolutionChoice& choice) {
    const QString dots = QCoreApplication::translate("TPrinterSetupDialog", "%1 × %2 dpi")
                             .arg(choice.Dots.X)
                             .arg(choice.Dots.Y);
    if (ParseResolutionName(choice.Name)) return dots;
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(choice.Name), dots);
}

}  // namespace

TPrinterSetupDialog::TPrinterSetupDialog(QPrinter& printer, const QString& resolution,
                                         QWidget* parent)
    : QDialog(parent),
      Printer(printer),
      ComboBox_Printer(new QComboBox(this)),
      ComboBox_Paper(new QComboBox(this)),
      ComboBox_Resolution(new QComboBox(this)),
      RadioButton_Portrait(new QRadioButton(tr("纵向"), this)),
      RadioButton_Landscape(new QRadioButton(tr("横向"), this)) {
    setWindowTitle(tr("打印设置"));
    ComboBox_Printer->addItems(QPrinterInfo::availablePrinterNames());
    ComboBox_Printer->setCurrentText(printer.printerName());
    FillPapers(ComboBox_Printer->currentText());
    FillResolutions(ComboBox_Printer->currentText(), resolution);
    connect(ComboBox_Printer, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        FillPapers(name);
        FillResolutions(name, QString());
    });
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
    form->addRow(tr("打印机:"), ComboBox_Printer);
    form->addRow(tr("纸张:"), ComboBox_Paper);
    form->addRow(tr("方向:"), orientation);
    form->addRow(tr("分辨率:"), ComboBox_Resolution);
    form->addRow(buttons);
}

// The printer's papers, the one in use preselected, or for another printer
// that queue's default paper.
void TPrinterSetupDialog::FillPapers(const QString& printerName) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    const QString current = printerName == Printer.printerName()
                                ? Printer.pageLayout().pageSize().name()
                                : info.defaultPageSize().name();
    ComboBox_Paper->clear();
    for (const QPageSize& size : info.supportedPageSizes())
        ComboBox_Paper->addItem(size.name(), QVariant::fromValue(size));
    ComboBox_Paper->setCurrentText(current);
}

// The queue's resolutions, the one in force preselected; a queue that names
// none offers nothing to choose.
void TPrinterSetupDialog::FillResolutions(const QString& printerName, const QString& preset) {
    ComboBox_Resolution->clear();
    const TQueueResolutions queue = ReadQueueDefaults(printerName.toStdString()).Resolutions;
    std::vector<TResolutionChoice> choices = queue.Choices;
    if (choices.empty() && queue.Default) choices.push_back(*queue.Default);
    for (const TResolutionChoice& choice : choices)
        ComboBox_Resolution->addItem(ResolutionText(choice), QString::fromStdString(choice.Name));
    std::optional<TResolutionChoice> current;
    if (!preset.isEmpty()) current = FindChoice(queue, preset.toStdString());
    if (!current) current = queue.Default;
    if (current)
        ComboBox_Resolution->setCurrentIndex(
            ComboBox_Resolution->findData(QString::fromStdString(current->Name)));
    ComboBox_Resolution->setEnabled(ComboBox_Resolution->count() > 0);
}

QString TPrinterSetupDialog::Resolution() const {
    return ComboBox_Resolution->currentData().toString();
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
