#include "app/HeadlessRun.h"

#include <QPrinter>
#include <optional>
#include <ostream>

#include "app/ErrorText.h"
#include "files/AppState.h"
#include "files/FileError.h"
#include "files/LayoutFile.h"
#include "files/ListFile.h"
#include "files/WholeFile.h"
#include "layout/Compose.h"
#include "output/page/PageRecorder.h"
#include "output/pdf/PdfOutput.h"
#include "output/print/PageMetricsReader.h"
#include "output/print/Printing.h"

namespace {

// The list of the list file, when one is set and exists; without a window
// there is no typed list to fall back on.
std::vector<std::string> LoadBarcodeList(const TTxm& txm) {
    if (!IsExistingFile(txm.DataFile)) return {};
    return ListLines(ReadListText(txm.DataFile));
}

int Run(const TCommandLine& commandLine, const QString& applicationDir, std::ostream& errors) {
    if (commandLine.WritePdf && commandLine.PdfFile.isEmpty()) {
        errors << ErrorBoxText(QStringLiteral("/pdf 之后缺少输出的 PDF 文件名")).toStdString()
               << '\n';
        return 1;
    }

    TTxm txm;
    TAppState state;
    ReadAppState((applicationDir + QStringLiteral("APP.INI")).toStdString(), txm, state);
    const std::string listArgument = commandLine.ListArgument.toStdString();
    if (IsExistingFile(listArgument)) txm.DataFile = listArgument;
    if (commandLine.WritePdf && !commandLine.LayoutFile.isEmpty()) {
        const std::string layoutFile = commandLine.LayoutFile.toStdString();
        if (!IsExistingFile(layoutFile)) throw CannotOpenFile(layoutFile);
        ReadLayout(layoutFile, txm);
    }
    // Made before the list is read and composed, so that a folder that
    // cannot be written is told at once and not after the whole list.
    std::optional<PdfWriter> pdf;
    if (commandLine.WritePdf) pdf.emplace(commandLine.PdfFile);
    const std::vector<std::string> barcodeList = LoadBarcodeList(txm);

    QPrinter printer(QPrinter::HighResolution);
    SelectDefaultPrinter(printer);
    const TPageMetrics metrics = ReadPageMetrics(printer).Metrics;

    // Each page goes to the output as soon as it is composed and is dropped,
    // so a list of any length takes the memory of one page.
    std::optional<PrintJob> job;
    PageOutput* output = nullptr;
    if (pdf)
        output = &*pdf;
    else
        output = &job.emplace(printer);
    PageRecorder pages(*output);
    pages.setPageMetrics(metrics);

    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    if (!ComposePages(txm, metrics, barcodeList, barcode, state.Setup.ShowGrid, pages, progress)) {
        errors << ErrorBoxText(QStringLiteral("条形码列表是空的，没有可打印的页面")).toStdString()
               << '\n';
        return 0;
    }
    if (pdf) pdf->Finish();
    if (job) job->Finish();
    return 0;
}

}  // namespace

int RunHeadless(const TCommandLine& commandLine, const QString& applicationDir,
                std::ostream& errors) {
    try {
        return Run(commandLine, applicationDir, errors);
    } catch (const std::exception& error) {
        errors << ErrorBoxText(QString::fromStdString(error.what())).toStdString() << '\n';
        return 1;
    }
}
