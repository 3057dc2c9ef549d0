// Shows the printer setup on the default printer and prints the choices of
// its resolution list, one a line, the one chosen marked with "*", for the
// caller to compare with what the queue's driver offers.
//   printer_setup_choices
#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <iostream>

#include "app/window/PrinterSetupDialog.h"
#include "output/print/PageMetricsReader.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QPrinter printer(QPrinter::HighResolution);
    SelectDefaultPrinter(printer);
    const TPrinterSetupDialog dialog(printer, QString());
    // The resolution list is the last of the dialog's lists.
    const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
    if (lists.size() != 3) {
        std::cerr << "the dialog has " << lists.size() << " lists\n";
        return 1;
    }
    const QComboBox* resolutions = lists.back();
    for (int index = 0; index < resolutions->count(); ++index)
        std::cout << (index == resolutions->currentIndex() ? "* " : "  ")
                  << resolutions->itemText(index).toStdString() << '\n';
    return 0;
}
