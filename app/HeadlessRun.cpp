#include "app/HeadlessRun.h"

#include <QCoreApplication>
#include <QPrinter>
#include <ostream>

#include "app/ErrorBox.h"
#include "files/AppState.h"
#include "files/FileError.h"
#include "files/LayoutFile.h"
#include "files/ListFile.h"
#include "files/WholeFile.h"
#include "layout/Compose.h"
#include "layout/LayoutChecks.h"
#include "output/page/PageRecorder.h"
#include "output/pdf/PdfOutput.h"
#include "output/print/PageMetricsReader.h"
#include "output/print/Printing.h"
#include "output/verify/FindingText.h"
#include "output/verify/SymbolVerifier.h"
#include "translations/MessageText.h"

namespace {

// One line per symbol that fails or warns.
void WriteFindings(const TCompositionReport& report, std::ostream& stream) {
    for (const TReportedPage& page : report.Pages)
        for (const TSymbolReport& symbol : page.Symbols)
            if (!symbol.Findings.empty()) stream << ReportLine(symbol).toStdString() << '\n';
}

QString VerifiedText(const TCheckCount& count) {
    return QCoreApplication::translate("HeadlessRun", "%1 of %2 symbols verified")
        .arg(count.Passed)
        .arg(count.Total);
}

int Run(const TCommandLine& commandLine, const QString& applicationDir, std::ostream& output,
        std::ostream& errors) {
    if (commandLine.StartPosition < 1) {
        errors << ErrorBoxText(
                      QCoreApplication::translate("HeadlessRun", "/start 之后应为从 1 起的整数"))
                      .toStdString()
               << '\n';
        return ExitError;
    }

    TTxm txm;
    TAppState state;
    const std::string appIni = (applicationDir + QStringLiteral("APP.INI")).toStdString();
    ReadAppState(appIni, txm, state);
    // A script names the list it prints: one that cannot be read is an
    // error, never a reason to print the list APP.INI remembers.
    txm.DataFile = commandLine.ListArgument.toStdString();
    if ((commandLine.WritePdf || commandLine.VerifyOnly) && !commandLine.LayoutFile.isEmpty()) {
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
    const TPrinterReading reading = ReadPageMetrics(
        printer, ReadPrinterResolution(appIni, printer.printerName().toStdString()));
    PageRecorder pages;
    pages.setPageMetrics(reading.Metrics);

    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    TCompositionReport report;
    const TComposeOptions options{.StartPosition = commandLine.StartPosition,
                                  .PerLineQuantity = state.Setup.PerLineQuantity};
    if (!ComposePages(txm, pages.PageMetrics(), barcodeList, barcode, state.Setup.ShowGrid, pages,
                      progress, &report, options)) {
        errors << ErrorBoxText(QCoreApplication::translate("HeadlessRun",
                                                           "条形码列表是空的，没有可打印的页面"))
                      .toStdString()
               << '\n';
        return ExitNothingToPrint;
    }
    CheckLayout(report);
    if (commandLine.VerifyOnly || commandLine.VerifyFirst) VerifyDocument(pages, report, progress);
    const TCheckCount count = CountPassed(report);
    if (commandLine.VerifyOnly) {
        WriteFindings(report, output);
        output << VerifiedText(count).toStdString() << '\n';
        return count.Passed == count.Total ? ExitDone : ExitVerificationFailed;
    }
    WriteFindings(report, errors);
    if (commandLine.VerifyFirst && count.Passed != count.Total) {
        errors << VerifiedText(count).toStdString() << '\n';
        return ExitVerificationFailed;
    }
    const TDotShift shift = CalibrationDots(
        ReadCalibration(appIni, printer.printerName().toStdString()), pages.PageMetrics());
    if (commandLine.WritePdf)
        WritePdf(pages, reading.Paper, *pdfFile, commandLine.PdfFile,
                 commandLine.Calibrated ? shift : TDotShift{});
    else
        PrintAll(pages, printer, shift);
    return ExitDone;
}

}  // namespace

int RunHeadless(const TCommandLine& commandLine, const QString& applicationDir,
                std::ostream& output, std::ostream& errors) {
    try {
        return Run(commandLine, applicationDir, output, errors);
    } catch (const std::exception& error) {
        errors << ErrorBoxText(ErrorText(error)).toStdString() << '\n';
        return ExitError;
    }
}
