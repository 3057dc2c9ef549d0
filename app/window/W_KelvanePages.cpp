#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <memory>

#include "app/cli/RunPage.h"
#include "app/window/ApplicationTitle.h"
#include "app/window/CancellableComposition.h"
#include "app/window/Dialogs.h"
#include "app/window/LayoutPanel.h"
#include "app/window/PreviewBox.h"
#include "app/window/PrintWithProgress.h"
#include "app/window/W_Kelvane.h"
#include "files/AppState.h"
#include "files/ListFile.h"
#include "layout/Compose.h"
#include "output/page/PageRecorder.h"
#include "output/print/PageMetricsReader.h"
#include "output/verify/CheckedPages.h"

// The pages: composing them from the list and the fields, showing them and
// printing them.

void TWin_Kelvane::ReadPageMetrics() {
    FPrinterReading = ::ReadPageMetrics(Printer, FResolutionChoice.toStdString());
    // Without a printer a chosen sheet is laid out on its own paper, as a run
    // without the window lays it out, so that the whole sheet shows.
    if (!PrinterInstalled())
        FPrinterReading = RunPage(FPrinterReading, false, QString(), 0, Panel_Tool->ChosenSheet());
    FPageMetrics = FPrinterReading.Metrics;
    StatusPanel[3]->setText(FPrinterReading.StatusText);
    Panel_Tool->SetPageMetrics(FPageMetrics);
    CheckStale();
}

// Sheets come on many papers besides A4 and Letter: the printer takes the
// standard size nearest to the sheet's own.
void TWin_Kelvane::UseSheetPaper(const QString& paper) {
    const TLabelSheet* sheet = Panel_Tool->ChosenSheet();
    const QPageSize size =
        sheet != nullptr
            ? QPageSize(QSizeF(sheet->PaperWidth / 1e6, sheet->PaperHeight / 1e6),
                        QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch)
            : QPageSize(paper == QLatin1String("Letter") ? QPageSize::Letter : QPageSize::A4);
    Printer.setPageSize(size);
    ReadPageMetrics();
}

// With 网格 on, a chosen sheet's labels are outlined on the screen.
void TWin_Kelvane::ShowSheetOutlines() {
    const TLabelSheet* sheet = Action_Grid->isChecked() ? Panel_Tool->ChosenSheet() : nullptr;
    PreviewBox_Txm->SetOutlines(sheet != nullptr ? LabelOutlines(*sheet, Document.PageMetrics())
                                                 : std::vector<LabelOutline>());
}

void TWin_Kelvane::ReloadDataFile() {
    if (const std::optional<QString> list = ReadDataFile()) ShowList(*list);
}

std::optional<QString> TWin_Kelvane::ReadDataFile() const {
    if (!QFileInfo(QString::fromStdString(FTxm.DataFile)).isFile()) return std::nullopt;
    return QString::fromStdString(ReadListText(FTxm.DataFile));
}

void TWin_Kelvane::ShowList(const QString& list) {
    ListBox_Txm->clear();
    ListBox_Txm->setPlainText(list);
    ListBox_Txm->document()->setModified(false);
    TakeListFormat();
    ShowTableOf(list);
    setWindowTitle(ApplicationTitle +
                   tr(" - 条形码来自文件[%1]").arg(QString::fromStdString(FTxm.DataFile)));
}

bool TWin_Kelvane::RefreshPages() {
    if (!FollowDataFile()) return false;
    const ComposeOutcome outcome = ComposeFromList(false);
    return outcome == ComposeOutcome::Composed || outcome == ComposeOutcome::EmptyList;
}

namespace {

constexpr const char* VerifyProgressMessage = TRANSLATABLE("Compose", "正在校验条形码，请稍候……");

// A symbol that fails or warns: its block is framed.
TPreviewFrame FrameOf(const TSymbolReport& symbol) {
    const TDotBox& box = symbol.Block;
    return {symbol.Page,
            QRect(QPoint(static_cast<int>(box.Left), static_cast<int>(box.Top)),
                  QPoint(static_cast<int>(box.Right - 1), static_cast<int>(box.Bottom - 1))),
            symbol.Fails()};
}

}  // namespace

TWin_Kelvane::ComposeOutcome TWin_Kelvane::ComposeFromList(bool verify,
                                                           std::vector<TSymbolReport>* failures) {
    Panel_Tool->FieldsToSettings(FTxm);
    const std::string text = ListBox_Txm->toPlainText().toStdString();
    const auto lines = std::make_shared<const std::vector<std::string>>(ListLines(text));
    // Every row is checked before anything is composed; an error in any of
    // them leaves the pages as they were.
    const std::shared_ptr<const TLabelList> labels = CheckedLabels(text, *lines);
    ShowRowFindings(labels ? labels->Findings : std::vector<TListFinding>{});
    if (labels && labels->HasErrors()) return ComposeOutcome::RowErrors;
    if (labels ? labels->Entries.empty() : lines->empty()) return ComposeOutcome::EmptyList;
    const auto txm = std::make_shared<const TTxm>(FTxm);
    const TComposeOptions options{.StartPosition = Panel_Tool->StartPosition(),
                                  .PerLineQuantity = Panel_Tool->CheckBox_Quantity->isChecked(),
                                  .ShowGrid = Action_Grid->isChecked(),
                                  .OutlinesOnSheet = FState.Setup.PrintOutlines,
                                  .Labels = labels ? &labels->Entries : nullptr};
    // The pages shown are the pages printed: on a sheet the grid reaches
    // them only when APP.INI asks for outlines on paper, and the preview
    // outlines the labels over them (ShowSheetOutlines).
    // A layout that cannot be composed is refused here, before anything
    // changes: the pages shown stay.
    const auto plan = std::make_shared<const TPagePlan>(*txm, FPageMetrics, *lines, options);

    // The window stays responsive while it composes, but for its progress
    // window: the cursor says that it is busy, not frozen.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    std::vector<TPreviewFrame> frames;
    std::vector<TSymbolReport> failing;
    TCompositionReport report;
    CheckedPages checked(report, verify, [&](const TSymbolReport& symbol) {
        if (symbol.Fails() || symbol.Warns()) frames.push_back(FrameOf(symbol));
        if (verify && symbol.Fails()) failing.push_back(symbol);
    });
    PageRecorder pass(checked);
    pass.setPageMetrics(FPageMetrics);
    // Composing a long list, and reading every symbol back, takes long: it
    // runs beside the event loop and may be cancelled, which leaves
    // everything as it was.
    if (!ComposeCancellable(this, verify ? VerifyProgressMessage : ComposeProgressMessage, *plan,
                            Barcode1, pass, &report))
        return ComposeOutcome::Cancelled;
    Panel_Tool->SetDrawnModule(Barcode1.Modul());
    FCheckCount = checked.Count();

    Document.setPageMetrics(FPageMetrics);
    auto barcode = std::make_shared<TBarcode>(NewPageBarcode());
    // The plan refers to the list, its labels and the layout: the composer
    // keeps them.
    Document.ComposeOnDemand(
        plan->PageCount(), [lines, labels, txm, plan, barcode](int index, VirtualPrinter& printer) {
            ComposePage(*plan, index + 1, *barcode, printer);
        });
    PreviewBox_Txm->SetFrames(std::move(frames));
    ShowSheetOutlines();
    GoToPage(0);
    if (!verify) {
        const TCheckCount& count = FCheckCount;
        ShowCheckLine(count.Passed == count.Total
                          ? QString()
                          : tr("%1 个条码排版检查未通过，请校验").arg(count.Total - count.Passed));
    }
    RememberComposed();
    if (failures) *failures = std::move(failing);
    return ComposeOutcome::Composed;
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
    // Cancelled, the pages shown are not those of the fields and the list.
    if (!RefreshPages()) return;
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
    PrintWithProgress(this, Document, printer, range ? printer.fromPage() : 1,
                      range ? printer.toPage() : pageCount, shift);
    // The used labels are gone with this sheet; the next sheet starts whole.
    Panel_Tool->SetStartPosition(1);
}
