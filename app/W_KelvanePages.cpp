#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>

#include "app/ApplicationTitle.h"
#include "app/Dialogs.h"
#include "app/LayoutPanel.h"
#include "app/PreviewBox.h"
#include "app/W_Kelvane.h"
#include "app/W_ProgressBar.h"
#include "files/AppState.h"
#include "files/ListFile.h"
#include "layout/Compose.h"
#include "output/print/PageMetricsReader.h"
#include "output/print/Printing.h"

// The pages: composing them from the list and the fields, showing them and
// printing them.

void TWin_Kelvane::ReadPageMetrics() {
    FPrinterReading = ::ReadPageMetrics(Printer, FResolutionChoice.toStdString());
    FPageMetrics = FPrinterReading.Metrics;
    StatusPanel[3]->setText(FPrinterReading.StatusText);
    Panel_Tool->SetPageMetrics(FPageMetrics);
}

void TWin_Kelvane::UseSheetPaper(const QString& paper) {
    const QPageSize size(paper == QLatin1String("Letter") ? QPageSize::Letter : QPageSize::A4);
    Printer.setPageSize(size);
    ReadPageMetrics();
}

void TWin_Kelvane::ReloadDataFile() {
    const QString dataFile = QString::fromStdString(FTxm.DataFile);
    if (!QFileInfo(dataFile).isFile()) return;
    ListBox_Txm->clear();
    ListBox_Txm->setPlainText(QString::fromStdString(ReadListText(FTxm.DataFile)));
    setWindowTitle(ApplicationTitle + tr(" - 条形码来自文件[%1]").arg(dataFile));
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
    // Composing does not return to the event loop: the cursor says it is busy.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    QPointer<TWin_ProgressBar> progress = new TWin_ProgressBar(this);
    try {
        ComposePages(FTxm, FPageMetrics, lines, Barcode1, Action_Grid->isChecked(), Document,
                     *progress, &FReport,
                     {.StartPosition = Panel_Tool->StartPosition(),
                      .PerLineQuantity = Panel_Tool->CheckBox_Quantity->isChecked()});
    } catch (...) {
        // A layout refused before recording never started the progress window;
        // one that failed later has closed it already.
        if (progress) progress->deleteLater();
        throw;
    }
    Action_PageUp->setEnabled(false);
    Action_PageDown->setEnabled(PreviewBox_Txm->PageCount() > 1);
    ShowLayoutChecks();
}

void TWin_Kelvane::GoToPage(int delta) {
    PreviewBox_Txm->ShowPage(PreviewBox_Txm->CurrentPage() + delta);
    Action_PageUp->setEnabled(PreviewBox_Txm->CurrentPage() > 1);
    Action_PageDown->setEnabled(PreviewBox_Txm->CurrentPage() < PreviewBox_Txm->PageCount());
}

void TWin_Kelvane::PreviewBox_TxmPrinterPreviewChanged() {
    StatusPanel[1]->setText(tr("共 %1 页").arg(PreviewBox_Txm->PageCount()));
    StatusPanel[2]->setText(tr("当前第 %1 页").arg(PreviewBox_Txm->CurrentPage()));
}

void TWin_Kelvane::PrintPages() {
    RefreshPages();
    const int pageCount = PreviewBox_Txm->PageCount();
    if (pageCount < 1) return;
    QPrinter& printer = Printer;
    if (!PrintDespiteFailures()) return;
    if (!Dialogs.ChoosePrintRange(this, printer, pageCount)) return;
    SetJobOptions(printer, FPrinterReading);
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const TDotShift shift = CalibrationDots(
        ReadCalibration(AppIniPath().toStdString(), printer.printerName().toStdString()),
        FPageMetrics);
    PrintPageRange(Document, printer, range ? printer.fromPage() : 1,
                   range ? printer.toPage() : pageCount, shift);
    // The used labels are gone with this sheet; the next sheet starts whole.
    Panel_Tool->SetStartPosition(1);
}
