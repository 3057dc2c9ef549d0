#pragma once

#include <QString>

#include "app/window/SheetNamingDialog.h"

class QLineEdit;
class QPrinter;
class QUrl;
class QWidget;

// The answers before a refresh reads the list file again over a list that
// was changed since it was read.
enum class TReloadAnswer { KeepList, ReadFile, Cancel };
// The answers before a list that is in no file is replaced or dropped.
enum class TUnsavedListAnswer { Export, Discard, Cancel };
// What would drop the list.
enum class TListLoss { Import, Close };

// Every dialog and every hand-over to the desktop that the main window
// starts goes through here, so that tests can answer them without a modal
// loop. TSystemDialogs is the real thing.
class TDialogs {
public:
    virtual ~TDialogs() = default;

    // The chosen file name, or an empty text when the user cancels. The open
    // dialog also accepts the typed name of a missing file; the save dialog
    // never asks before overwriting.
    virtual QString OpenFileName(QWidget* parent, const QString& filter, const QString& preset) = 0;
    virtual QString SaveFileName(QWidget* parent, const QString& filter, const QString& preset) = 0;

    // The standard error box.
    virtual void ShowError(QWidget* parent, const QString& message) = 0;

    // The print dialog: pages 1..pageCount allowed and preset. On
    // confirmation the printer holds the choices, its page range included.
    virtual bool ChoosePrintRange(QWidget* parent, QPrinter& printer, int pageCount) = 0;
    // Printer, paper, orientation and resolution; on confirmation the first
    // three are set on the printer and the resolution choice's name (empty
    // when the queue names none) in `resolution`, which holds the choice in
    // force on the way in.
    virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer, QString& resolution) = 0;

    virtual void ShowAbout(QWidget* parent) = 0;
    // Writes the dot count for a length typed in millimetres, centimetres or
    // inches into the field.
    virtual void ConvertUnits(QWidget* parent, QLineEdit* field, int resolution) = 0;
    // Hands a document or an address to the desktop's own program; false
    // when the desktop has none to open it with.
    virtual bool OpenDocument(const QUrl& url) = 0;
    // Whether to print although `failing` symbols will not scan.
    virtual bool PrintDespiteFailures(QWidget* parent, int failing) = 0;
    // Brand, part number and description of a sheet to save, starting from
    // `names`; false when the user cancels.
    virtual bool AskSheetNames(QWidget* parent, SheetNames& names) = 0;
    // Whether the sheet template file at `path` is to be replaced.
    virtual bool ReplaceSheetFile(QWidget* parent, const QString& path) = 0;
    // Whether the module and bar height proposed for a chosen sheet replace
    // the user's own.
    virtual bool UseProposedSymbol(QWidget* parent, int module, int height) = 0;
    // Whether to keep the changed list, read `file` again or do neither.
    virtual TReloadAnswer AskReloadOverChanges(QWidget* parent, const QString& file) = 0;
    // Whether to export the list first, let it go, or do neither.
    virtual TUnsavedListAnswer AskUnsavedList(QWidget* parent, TListLoss loss) = 0;
};

class TSystemDialogs : public TDialogs {
public:
    QString OpenFileName(QWidget* parent, const QString& filter, const QString& preset) override;
    QString SaveFileName(QWidget* parent, const QString& filter, const QString& preset) override;
    void ShowError(QWidget* parent, const QString& message) override;
    bool ChoosePrintRange(QWidget* parent, QPrinter& printer, int pageCount) override;
    bool SetUpPrinter(QWidget* parent, QPrinter& printer, QString& resolution) override;
    void ShowAbout(QWidget* parent) override;
    void ConvertUnits(QWidget* parent, QLineEdit* field, int resolution) override;
    bool OpenDocument(const QUrl& url) override;
    bool PrintDespiteFailures(QWidget* parent, int failing) override;
    bool AskSheetNames(QWidget* parent, SheetNames& names) override;
    bool ReplaceSheetFile(QWidget* parent, const QString& path) override;
    bool UseProposedSymbol(QWidget* parent, int module, int height) override;
    TReloadAnswer AskReloadOverChanges(QWidget* parent, const QString& file) override;
    TUnsavedListAnswer AskUnsavedList(QWidget* parent, TListLoss loss) override;
};
