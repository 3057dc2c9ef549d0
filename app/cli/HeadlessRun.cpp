#include "app/cli/HeadlessRun.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <ostream>

#include "app/cli/ErrorText.h"
#include "app/cli/FileErrorReason.h"
#include "app/cli/LineBlocks.h"
#include "app/cli/RunPage.h"
#include "app/cli/SpoolerPrinter.h"
#include "files/AppState.h"
#include "files/FileError.h"
#include "files/FileReplacement.h"
#include "files/IniFile.h"
#include "files/LayoutFile.h"
#include "files/ListFile.h"
#include "files/TableList.h"
#include "layout/ChosenSheet.h"
#include "layout/Compose.h"
#include "layout/LabelEntries.h"
#include "layout/LayoutChecks.h"
#include "layout/SheetSearch.h"
#include "output/page/PageRecorder.h"
#include "output/pdf/PdfWriter.h"
#include "output/verify/CheckedPages.h"
#include "output/verify/ReportLines.h"
#include "translations/MessageText.h"

namespace {

// Composes the list page by page into the output, which takes each page as
// it is finished; false for an empty list.
bool ComposeInto(PageOutput& output, const ComposeJob& job, TCompositionReport* report) {
    PageRecorder recorder(output);
    recorder.setPageMetrics(job.Metrics);
    TBarcode barcode = NewPageBarcode();
    SilentProgress progress;
    return ComposePages(job, barcode,
                        {.Printer = recorder, .Progress = progress, .Report = report});
}

// Line numbers as a message names them: the first few, then an ellipsis.
std::string LineNumbers(const std::vector<std::int64_t>& lines) {
    constexpr std::size_t kShown = 20;
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < kShown; ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
    if (lines.size() > kShown) text += ", …";
    return text;
}

void WarnAboutLines(std::ostream& errors, MessageKind kind,
                    const std::vector<std::int64_t>& lines) {
    if (lines.empty()) return;
    errors << ErrorBoxText(TranslatedMessage(TMessage{kind, {LineNumbers(lines)}})).toStdString()
           << '\n';
}

// Every finding about the list's rows, before anything is composed.
void ReportFindings(std::ostream& errors, const std::vector<TListFinding>& findings) {
    for (const TListFinding& finding : findings)
        errors << ListFindingText(finding).toStdString() << '\n';
}

// The list as its labels, every row checked: a table always, a plain list
// when its labels carry captions. A plain list without them is composed
// from its lines, as it always was, and only checked here.
struct CheckedList {
    TListFile Plain;
    TLabelList Labels;
    bool UsesLabels = false;
};

CheckedList ReadCheckedList(const TTxm& txm, bool perLineQuantity, std::ostream& errors) {
    CheckedList list;
    if (const std::optional<TableFormat> format = ListTableFormat(txm, txm.DataFile)) {
        std::vector<std::int64_t> badLines;
        list.Labels =
            TableLabels(ReadTableFile(txm.DataFile, *format, txm.TableHeader, &badLines), txm);
        list.UsesLabels = true;
        WarnAboutLines(errors, MessageKind::ListBadBytes, badLines);
    } else {
        list.Plain = ReadListFile(txm.DataFile);
        WarnAboutLines(errors, MessageKind::ListBadBytes, list.Plain.BadLines);
        WarnAboutLines(errors, MessageKind::ListBlankLines, list.Plain.BlankLines);
        if (HasCaptions(txm)) {
            list.Labels = PlainLabels(list.Plain.Lines, txm, perLineQuantity);
            list.UsesLabels = true;
        } else {
            list.Labels.Findings = CheckPlainList(list.Plain.Lines, txm, perLineQuantity);
        }
    }
    ReportFindings(errors, list.Labels.Findings);
    return list;
}

// The PDF must replace none of the files the run reads, and must not go
// into a pipe or a device that someone else may have put in its way.
void CheckPdfTarget(const std::string& pdfFile, const std::vector<std::string>& inputs) {
    for (const std::string& input : inputs)
        if (input != "-" && IsSameFile(pdfFile, input))
            throw EFileError(TMessage{MessageKind::OutputIsInput, {pdfFile, input}});
    if (IsUnsafeOutput(pdfFile)) throw EFileError(TMessage{MessageKind::UnsafeOutput, {pdfFile}});
}

// A copy whose bars are missing from the page: the encoder refused its text
// or its bars have no size. Only its text is printed.
bool NotDrawn(const TSymbolReport& symbol) {
    return std::any_of(symbol.Findings.begin(), symbol.Findings.end(), [](const TFinding& f) {
        return f.Reason == TFindingReason::BarsNotDrawn || f.Reason == TFindingReason::NoBars;
    });
}

// The status of a run that printed or wrote every page: done, unless some
// symbols could not be drawn, which the error stream is told.
int Finished(std::int64_t notDrawn, std::ostream& errors) {
    if (notDrawn == 0) return ExitDone;
    errors << QCoreApplication::translate("HeadlessRun", "已完成，但有 %1 个条形码无法绘制")
                  .arg(notDrawn)
                  .toStdString()
           << '\n';
    return ExitSymbolsNotDrawn;
}

QString VerifiedText(const TCheckCount& count) {
    return QCoreApplication::translate("HeadlessRun", "%2 个条形码中有 %1 个校验通过")
        .arg(count.Passed)
        .arg(count.Total);
}

// The sheet "/sheet" names, among the installed label database and the
// built-in sheets; nothing, with the usage error on the error stream, when
// the name is unknown or stands for several sheets.
std::optional<TLabelSheet> SheetOfTheRun(const QString& name, std::ostream& errors) {
    const std::shared_ptr<const TLabelDatabase> database = InstalledLabelDatabase();
    const std::string wanted = name.toStdString();
    std::vector<const TLabelSheet*> named = SheetsNamed(database->Sheets, wanted);
    for (const TLabelSheet* sheet : SheetsNamed(LabelSheets(), wanted)) named.push_back(sheet);
    if (named.size() == 1) return *named.front();
    std::vector<const TLabelSheet*> candidates = named;
    QString problem;
    if (named.empty()) {
        // What the sheet box would offer for the same words.
        candidates = FindSheets(database->Sheets, wanted);
        for (const TLabelSheet* sheet : FindSheets(LabelSheets(), wanted))
            candidates.push_back(sheet);
        problem =
            candidates.empty()
                ? QCoreApplication::translate("HeadlessRun", "没有型号为“%1”的标签纸").arg(name)
                : QCoreApplication::translate("HeadlessRun", "没有型号为“%1”的标签纸；相近的有：")
                      .arg(name);
    } else {
        problem =
            QCoreApplication::translate("HeadlessRun", "“%1”对应不止一种标签纸，请写明品牌和型号：")
                .arg(name);
    }
    errors << problem.toStdString() << '\n';
    constexpr std::size_t kListed = 30;
    for (std::size_t i = 0; i < candidates.size() && i < kListed; ++i)
        errors << "  " << TranslatedMessage(SheetEntry(*candidates[i])).toStdString() << '\n';
    if (candidates.size() > kListed) errors << "  …\n";
    return std::nullopt;
}

}  // namespace

QString NoPrinterToPrintText() {
    return QCoreApplication::translate("HeadlessRun",
                                       "没有安装打印机，无法打印；/pdf 不需要打印机");
}

namespace {

int Run(const TCommandLine& commandLine, const QString& applicationDir, std::ostream& output,
        std::ostream& errors, DefaultPrinter& printer) {
    const std::string printerName = printer.Name();
    if (!PrintsNothing(commandLine) && printerName.empty()) {
        errors << ErrorBoxText(NoPrinterToPrintText()).toStdString() << '\n';
        return ExitError;
    }

    TTxm txm;
    TAppState state;
    // Read once for the layout and the printer's keys: the layout takes its
    // decorations out of it, so a long one is never held twice.
    const std::string appIniFile = (applicationDir + QStringLiteral("APP.INI")).toStdString();
    IniFile appIni(appIniFile);
    ReadAppState(appIni, txm, state);
    // A script names the list it prints: one that cannot be read is an
    // error, never a reason to print the list APP.INI remembers.
    txm.DataFile = commandLine.ListArgument.toStdString();
    if (!commandLine.LayoutFile.isEmpty()) {
        const std::string layoutFile = commandLine.LayoutFile.toStdString();
        if (!IsExistingFile(layoutFile)) throw CannotOpenFile(layoutFile);
        ReadLayout(layoutFile, txm);
    }
    std::optional<TLabelSheet> runSheet;
    if (!commandLine.Sheet.isEmpty()) {
        runSheet = SheetOfTheRun(commandLine.Sheet, errors);
        if (!runSheet) return ExitUsage;
        NameSheet(txm, *runSheet);
    }
    // The list is read before the PDF is opened: a list that cannot be read
    // leaves no file behind. The PDF is opened before anything is composed,
    // so that a folder that cannot be written is told before the work.
    // Every row is checked before anything is written: a table error stops
    // the run with all of them told.
    const CheckedList list = ReadCheckedList(txm, state.Setup.PerLineQuantity, errors);
    if (list.Labels.HasErrors()) return ExitError;
    const std::vector<std::string>& barcodeList = list.Plain.Lines;
    std::optional<PdfWriter> pdf;
    if (commandLine.WritePdf) {
        CheckPdfTarget(commandLine.PdfFile.toStdString(),
                       {txm.DataFile, commandLine.LayoutFile.toStdString(), appIniFile});
        pdf.emplace(commandLine.PdfFile);
    }

    const std::optional<TLabelSheet> layoutSheet = runSheet ? std::nullopt : ChosenSheet(txm);
    const TPrinterReading printerPage = printer.Read(ReadPrinterResolution(appIni, printerName));
    const TPrinterReading reading =
        PrintsNothing(commandLine)
            ? RunPage(printerPage, !printerName.empty(), commandLine.Paper, commandLine.Dpi,
                      runSheet      ? &*runSheet
                      : layoutSheet ? &*layoutSheet
                                    : nullptr,
                      runSheet.has_value())
            : printerPage;
    // A queue that names no resolution or paper is laid out on a guess the
    // user has to know of; a run that names both its paper and resolution
    // takes none of the queue's.
    const bool ownPage = !commandLine.Paper.isEmpty() && commandLine.Dpi != 0;
    if (!ownPage && !reading.AssumedText.isEmpty())
        errors << reading.AssumedText.toStdString() << '\n';
    const TPageMetrics& metrics = reading.Metrics;
    const TDotShift shift = CalibrationDots(ReadCalibration(appIni, printerName), metrics);
    const ComposeJob composeJob{
        .Txm = txm,
        .Metrics = metrics,
        .List = barcodeList,
        .Options = {.StartPosition = commandLine.StartPosition,
                    .PerLineQuantity = state.Setup.PerLineQuantity,
                    .ShowGrid = state.Setup.ShowGrid,
                    .OutlinesOnSheet = state.Setup.PrintOutlines,
                    .Labels = list.UsesLabels ? &list.Labels.Entries : nullptr}};

    // Every page is checked as it is composed and goes on to the PDF file
    // or the printer at once, so a list of any length takes the memory of
    // one page. Nothing may reach the printer before every symbol is known
    // to read, so "/pc /verify" checks the whole document first and composes
    // it once more to print it; a PDF file is simply not put in place.
    const bool verify = commandLine.VerifyOnly || commandLine.VerifyFirst;
    std::ostream& findings = commandLine.VerifyOnly ? output : errors;
    std::unique_ptr<HeadlessJob> job;
    PageOutput* next = nullptr;
    if (pdf) {
        pdf->PlaceOnSheet(reading.Paper, commandLine.Calibrated ? shift : TDotShift{});
        next = &*pdf;
    } else if (!verify) {
        job = printer.StartJob(shift);
        next = job.get();
    }
    TCompositionReport report;
    // A sheet may warn of every symbol: the lines are written in blocks.
    // They are all written before any other message, also when an error
    // stops the run (as the blocks go).
    const ReportLines reportLines;
    LineBlocks findingLines(findings);
    std::int64_t notDrawn = 0;
    CheckedPages checked(
        report, verify,
        [&](const TSymbolReport& symbol) {
            reportLines.Append(findingLines.Block(), symbol);
            findingLines.Added();
            notDrawn += NotDrawn(symbol);
        },
        next);
    const bool composed = ComposeInto(checked, composeJob, &report);
    findingLines.Flush();
    for (const TMessage& note : report.Notes)
        errors << ErrorBoxText(TranslatedMessage(note)).toStdString() << '\n';
    if (!composed) {
        errors << ErrorBoxText(QCoreApplication::translate("HeadlessRun",
                                                           "条形码列表是空的，没有可打印的页面"))
                      .toStdString()
               << '\n';
        return ExitNothingToPrint;
    }
    const TCheckCount count = checked.Count();
    if (commandLine.VerifyOnly) {
        output << VerifiedText(count).toStdString() << '\n';
        return checked.AllPassed() ? ExitDone : ExitVerificationFailed;
    }
    if (verify && !checked.AllPassed()) {
        errors << VerifiedText(count).toStdString() << '\n';
        return ExitVerificationFailed;
    }
    if (pdf) {
        pdf->Finish();
        return Finished(notDrawn, errors);
    }
    if (!job) {
        const std::unique_ptr<HeadlessJob> verifiedJob = printer.StartJob(shift);
        ComposeInto(*verifiedJob, composeJob, nullptr);
        verifiedJob->Finish();
        return ExitDone;
    }
    job->Finish();
    return Finished(notDrawn, errors);
}

// The run's status, or ExitError with the error's message on the error
// stream, and for a file the system's reason on a line of its own.
template <typename Work>
int ReportingErrors(std::ostream& errors, const Work& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        errors << ErrorBoxText(ErrorText(error)).toStdString() << '\n';
        if (const QString reason = FileErrorReason(error); !reason.isEmpty())
            errors << reason.toStdString() << '\n';
        return ExitError;
    }
}

}  // namespace

int RunHeadless(const TCommandLine& commandLine, const QString& applicationDir,
                std::ostream& output, std::ostream& errors, DefaultPrinter& printer) {
    return ReportingErrors(
        errors, [&] { return Run(commandLine, applicationDir, output, errors, printer); });
}

int RunHeadless(const TCommandLine& commandLine, const QString& applicationDir,
                std::ostream& output, std::ostream& errors) {
    return ReportingErrors(errors, [&] {
        SpoolerPrinter printer;
        return Run(commandLine, applicationDir, output, errors, printer);
    });
}
