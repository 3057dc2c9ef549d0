#include "app/HeadlessRun.h"

#include <QPrinter>
#include <ostream>

#include "app/ErrorBox.h"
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

int Run(const TCommandLine& commandLine, const QString& applicationDir, std::ostream& errors) {
    TTxm txm;
    TAppState state;
    ReadAppState((applicationDir + QStringLiteral("APP.INI")).toStdString(), txm, state);
    // A script names the list it prints: one that cannot be read is an
    // error, never a reason to print the list APP.INI remembers.
    txm.DataFile = commandLine.ListArgument.toStdString();
    if (commandLine.WritePdf && !commandLine.LayoutFile.isEmpty()) {
        const std::string layoutFile = commandLine.LayoutFile.toStdString();
        if (!IsExistingFile(layoutFile)) throw CannotOpenFile(layoutFile);
        ReadLayout(layoutFile, txm);
    }
    // Made before the list is read and composed, so that a folder that
    // cannot be written is told at once and not after the whole list.
    std::unique_ptr<FileReplacement> pdfFile;
    if (commandLine.WritePdf) pdfFile = OpenPdfFile(commandLine.PdfFile);
    const std::vector<std::string> barcodeList = ListLines(ReadListText(txm.DataFile));

    QPrinter printer(QPrinter::HighResolution);
    SelectDefaultPrinter(printer);
    PageRecorder pages;
    pages.setPageMetrics(ReadPageMetrics(printer).Metrics);

    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    if (!ComposePages(txm, pages.PageMetrics(), barcodeList, barcode, state.Setup.ShowGrid, pages,
                      progress)) {
        errors << ErrorBoxText(QStringLiteral("条形码列表是空的，没有可打印的页面")).toStdString()
               << '\n';
        return ExitNothingToPrint;
    }
    if (commandLine.WritePdf)
        WritePdf(pages, *pdfFile, commandLine.PdfFile);
    else
        PrintAll(pages, printer);
    return ExitDone;
}

}  // namespace

int RunHeadless(const TCommandLine& commandLine, const QString& applicationDir,
                std::ostream& errors) {
    try {
        return Run(commandLine, applicationDir, errors);
    } catch (const std::exception& error) {
        errors << ErrorBoxText(QString::fromStdString(error.what())).toStdString() << '\n';
        return ExitError;
    }
}
