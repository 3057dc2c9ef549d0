#pragma once

#include <QLineEdit>
#include <QPrinter>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

#include "app/window/Dialogs.h"

// Answers the window's dialogs from a script and records what was asked, so
// that no test ever waits on a modal loop.
class TScriptedDialogs : public TDialogs {
public:
    // File dialogs take their answers in order; an empty answer cancels.
    QStringList FileAnswers;
    QStringList FileFilters;
    QStringList FilePresets;

    QStringList Errors;

    // The print dialog: confirmed or not, and the range it leaves on the
    // printer (0, 0 for all pages).
    bool PrintConfirmed = true;
    int PrintFrom = 0;
    int PrintTo = 0;
    QList<int> PrintDialogPageCounts;

    std::function<bool(QPrinter&, QString&)> PrinterSetupAnswer = [](QPrinter&, QString&) {
        return false;
    };
    int PrinterSetups = 0;

    int AboutShown = 0;
    QList<QPair<QString, int>> Conversions;  // field name, resolution
    QList<QUrl> OpenedDocuments;
    // The question before printing symbols that fail: the answer, and the
    // failing counts asked about.
    bool PrintDespiteFailuresAnswer = true;
    QList<int> FailureQuestions;

    // The questions before a changed or unsaved list is lost: the answers
    // in order (when none is left, the list goes, as it went before these
    // questions were asked) and what was asked.
    QList<TReloadAnswer> ReloadAnswers;
    QStringList ReloadQuestions;  // the file named
    QList<TUnsavedListAnswer> UnsavedAnswers;
    QList<TListLoss> UnsavedQuestions;

    QString OpenFileName(QWidget*, const QString& filter, const QString& preset) override {
        return NextFile(filter, preset);
    }
    QString SaveFileName(QWidget*, const QString& filter, const QString& preset) override {
        return NextFile(filter, preset);
    }
    void ShowError(QWidget*, const QString& message) override { Errors << message; }
    bool ChoosePrintRange(QWidget*, QPrinter& printer, int pageCount) override {
        PrintDialogPageCounts << pageCount;
        printer.setPrintRange(PrintFrom > 0 ? QPrinter::PageRange : QPrinter::AllPages);
        printer.setFromTo(PrintFrom, PrintTo);
        return PrintConfirmed;
    }
    bool SetUpPrinter(QWidget*, QPrinter& printer, QString& resolution) override {
        ++PrinterSetups;
        return PrinterSetupAnswer(printer, resolution);
    }
    void ShowAbout(QWidget*) override { ++AboutShown; }
    void ConvertUnits(QWidget*, QLineEdit* field, int resolution) override {
        Conversions.append({field->objectName(), resolution});
    }
    // Whether the desktop has a program for the documents it is handed.
    bool DesktopOpens = true;
    bool OpenDocument(const QUrl& url) override {
        OpenedDocuments << url;
        return DesktopOpens;
    }
    bool PrintDespiteFailures(QWidget*, int failing) override {
        FailureQuestions << failing;
        return PrintDespiteFailuresAnswer;
    }

    // The sheet naming dialog: the names it returns (none cancels) and the
    // names it was opened on; the answer to replacing a template file, and
    // the files asked about.
    std::optional<SheetNames> SheetNamesAnswer;
    QList<SheetNames> SheetNamesAsked;
    bool ReplaceSheetAnswer = false;
    QStringList ReplaceSheetQuestions;
    bool AskSheetNames(QWidget*, SheetNames& names) override {
        SheetNamesAsked << names;
        if (!SheetNamesAnswer) return false;
        names = *SheetNamesAnswer;
        return true;
    }
    bool ReplaceSheetFile(QWidget*, const QString& path) override {
        ReplaceSheetQuestions << path;
        return ReplaceSheetAnswer;
    }

    // The question whether a proposed symbol replaces the user's: the answer
    // and the module and height asked about.
    bool UseProposedSymbolAnswer = false;
    QList<QPair<int, int>> ProposedSymbols;
    bool UseProposedSymbol(QWidget*, int module, int height) override {
        ProposedSymbols.append({module, height});
        return UseProposedSymbolAnswer;
    }
    TReloadAnswer AskReloadOverChanges(QWidget*, const QString& file) override {
        ReloadQuestions << file;
        return ReloadAnswers.isEmpty() ? TReloadAnswer::ReadFile : ReloadAnswers.takeFirst();
    }
    TUnsavedListAnswer AskUnsavedList(QWidget*, TListLoss loss) override {
        UnsavedQuestions << loss;
        return UnsavedAnswers.isEmpty() ? TUnsavedListAnswer::Discard : UnsavedAnswers.takeFirst();
    }

private:
    QString NextFile(const QString& filter, const QString& preset) {
        FileFilters << filter;
        FilePresets << preset;
        return FileAnswers.isEmpty() ? QString() : FileAnswers.takeFirst();
    }
};
