#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>

#include "app/ApplicationTitle.h"
#include "app/Dialogs.h"
#include "app/LayoutPanel.h"
#include "app/PreviewBox.h"
#include "app/W_Kelvane.h"
#include "app/W_ProgressBar.h"
#include "files/ListFile.h"
#include "layout/Compose.h"
#include "output/print/PageMetricsReader.h"
#include "output/print/Printing.h"

// The pages: composing them from the list and the fields, showing them and
// printing them.

void TWin_Kelvane::ReadPageMetrics() {
    const TPrinterReading reading = ::ReadPageMetrics(Printer);
    FPageMetrics = reading.Metrics;
    StatusPanel[3]->setText(reading.StatusText);
}

void TWin_Kelvane::ReloadDataFile() {
    const QString dataFile = QString::fromStdString(FTxm.DataFile);
    if (!QFileInfo(dataFile).isFile()) return;
    ListBox_Txm->clear();
    ListBox_Txm->setPlainText(QString::fromStdString(ReadListText(FTxm.DataFile)));
    setWindowTitle(ApplicationTitle + QStringLiteral(" - 条形码来自文件[") + dataFile + u']');
}

void TWin_Kelvane::RefreshPages() {
    Panel_Tool->FieldsToSettings(FTxm);
    ReloadDataFile();
    ComposeFromList();
}

void TWin_Kelvane::ComposeFromList() {
    const std::vector<std::string> lines = ListLines(ListBox_Txm->toPlainText().toStdString());
    if (lines.empty()) return;
    Document.setPageMetrics(FPageMetrics);
    QPointer<TWin_ProgressBar> progress = new TWin_ProgressBar(this);
    try {
        ComposePages(FTxm, FPageMetrics, lines, Barcode1, Action_Grid->isChecked(), Document,
                     *progress);
    } catch (...) {
        // A layout refused before recording never started the progress window;
        // one that failed later has closed it already.
        if (progress) progress->deleteLater();
        throw;
    }
    Action_PageUp->setEnabled(false);
    Action_PageDown->setEnabled(PreviewBox_Txm->PageCount() > 1);
}

void TWin_Kelvane::GoToPage(int delta) {
    PreviewBox_Txm->ShowPage(PreviewBox_Txm->CurrentPage() + delta);
    Action_PageUp->setEnabled(PreviewBox_Txm->CurrentPage() > 1);
    Action_PageDown->setEnabled(PreviewBox_Txm->CurrentPage() < PreviewBox_Txm->PageCount());
}

void TWin_Kelvane::PreviewBox_TxmPrinterPreviewChanged() {
    StatusPanel[1]->setText(QStringLiteral("共 %1 页").arg(PreviewBox_Txm->PageCount()));
    StatusPanel[2]->setText(QStringLiteral("当前第 %1 页").arg(PreviewBox_Txm->CurrentPage()));
}

void TWin_Kelvane::PrintPages() {
    RefreshPages();
    const int pageCount = PreviewBox_Txm->PageCount();
    if (pageCount < 1) return;
    if (!Dialogs.ChoosePrintRange(this, Printer, pageCount)) return;
    const bool range = Printer.printRange() == QPrinter::PageRange && Printer.fromPage() > 0;
    PrintPageRange(Document, Printer, range ? Printer.fromPage() : 1,
                   range ? Printer.toPage() : pageCount);
}
