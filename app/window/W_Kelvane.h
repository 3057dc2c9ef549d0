#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/window/ComposedFrom.h"
#include "app/window/Dialogs.h"
#include "barcode/Barcode.h"
#include "files/AppState.h"
#include "files/TableList.h"
#include "layout/CompositionReport.h"
#include "layout/LabelEntries.h"
#include "layout/LayoutChecks.h"
#include "layout/ListCount.h"
#include "layout/PageMetrics.h"
#include "layout/Txm.h"
#include "output/page/Document.h"
#include "output/print/PageMetricsReader.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class TGeneratorPanel;
class TLayoutPanel;
class TListCountPanel;
class QDockWidget;
class TRowFindingList;
class TTablePanel;
class TPreviewBox;
class THelpWindow;
class QUrl;

// The main window: the list and its generator on the left, the layout fields
// on top, the preview of the composed pages filling the rest, and every
// command in menu and tool bar. It binds fields to the layout record and
// calls the engine; it computes no geometry of its own.
class TWin_Kelvane : public QMainWindow {
    Q_OBJECT
public:
    explicit TWin_Kelvane(TDialogs& dialogs, QWidget* parent = nullptr);

    // The whole start: prepares the window from APP.INI in applicationDir
    // and the command line, fills the generator, prints first in the "/p"
    // mode and shows the window maximized. An error is shown in the error box
    // and ends the start: the result is then false and the window stays hidden.
    bool FormCreate(const TCommandLine& commandLine, const QString& applicationDir);

    // False when the user kept neither list, cancelled the composition or
    // the list's rows have errors: the pages shown stay.
    bool RefreshPages();
    void PrintPages();
    void GoToPage(int delta);
    void ReadPageMetrics();
    void ReloadDataFile();

    const TTxm& Txm() const { return FTxm; }
    const TPageMetrics& PageMetrics() const { return FPageMetrics; }

    // The composed pages that the preview shows and that are printed, and
    // the printer they are composed for and printed on.
    TDocument Document;
    QPrinter Printer{QPrinter::HighResolution};

    THelpWindow* HelpWindow = nullptr;  // made at the first help command
    QAction* Action_In;
    QAction* Action_Out;
    QAction* Action_Clear;
    QAction* Action_Refresh;
    QAction* Action_Verify;
    QAction* Action_Print;
    QAction* Action_PrintSetup;
    QAction* Action_Calibrate;
    QAction* Action_PageUp;
    QAction* Action_PageDown;
    QAction* Action_Grid;
    QAction* Action_SetupBar;
    QAction* Action_SaveSetup;
    QAction* Action_LoadSetup;
    QAction* Action_SaveSheet;
    QAction* Action_Quit;
    QAction* Action_About;
    QAction* Action_Txms;
    // Shows and hides the table panel with the caption lines (the panel's
    // own toggle).
    QAction* Action_Captions;
    QAction* Action_Help;

    QToolBar* ToolBar1;
    TLayoutPanel* Panel_Tool;
    QWidget* Panel_Txms;
    TGeneratorPanel* Generator;
    QPlainTextEdit* ListBox_Txm;
    TListCountPanel* Label_ListCount;
    // A table list's first rows and column roles, shown while the list is
    // a table.
    QDockWidget* Dock_Table;
    QMenu* Menu_View;
    TTablePanel* TablePanel;
    TPreviewBox* PreviewBox_Txm;
    QLabel* StatusPanel[5];

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    void createStatusBar();
    void createPanels();
    void createTableDock();

    QAction* NewAction(const char* name, const char* caption, const char* hint,
                       const char* buttonCaption, void (TWin_Kelvane::*handler)());
    // Runs a command; an error it raises goes to the error box.
    void Guarded(const std::function<void()>& command);
    QString AppIniPath() const;

    // Everything but the list, which it returns read from the data file
    // (nothing when there is none).
    std::optional<QString> PrepareMainWindow(const TCommandLine& commandLine,
                                             const QString& applicationDir);
    // The data file's list; nothing when no data file names a file.
    std::optional<QString> ReadDataFile() const;
    // The list in the editor, from the data file named in the window's title.
    void ShowList(const QString& list);

    // The list as typed or generated since it was last read or exported,
    // and not empty: what would be lost if it were replaced.
    bool ListUnsaved() const;
    // Reads the data file again, asking first when that would replace an
    // unsaved list; keeping the list stops following the file. False when
    // the user cancelled.
    bool FollowDataFile();
    // Before an unsaved list is replaced or dropped: exports it, lets it go
    // or says no (false), as the user answers.
    bool ListMayGo(TListLoss loss);
    // What the list text prints, for the count under the list.
    TListCount CountListText(std::string_view text) const;
    // The list in the editor is a table as its file is one, by the layout's
    // table key or the file's name; a list kept when it stops following its
    // file stays what it was.
    void TakeListFormat();
    // The table panel shows the list's first rows while the list is a
    // table, and hides otherwise.
    void ShowTableOf(const QString& list);
    // The labels of the list, every row checked, where they take the place
    // of its lines (a table, or a layout with captions); nothing for a plain
    // list, which is composed from its lines.
    std::shared_ptr<const TLabelList> CheckedLabels(std::string_view text,
                                                    const std::vector<std::string>& lines) const;
    // The findings of the row check in their window (none closes it).
    void ShowRowFindings(const std::vector<TListFinding>& findings);
    // Selects the line in the list and its row in the table panel.
    void ShowListLine(std::int64_t line);
    // The export dialog and the writing; false when the dialog is cancelled.
    bool ExportList();
    void ShowGeneratorInput();
    void ApplySetupSwitches();
    // Takes the fields into the layout (the caller has followed the data
    // file), then composes the list afresh into the document, which composes
    // each page again when it is shown, printed or verified, so that a list of any
    // length holds few pages. One pass over every page checks the layout
    // (and, with verify, reads every symbol back), counts the symbols that
    // pass and frames those that fail or warn on the preview; it runs beside
    // the event loop and may be cancelled. Composed, the preview shows page
    // 1; with verify, the symbols that fail are put into failures. An empty
    // list, a list whose rows have errors (they are shown) or a cancel leaves
    // everything as it was.
    enum class ComposeOutcome { Composed, EmptyList, RowErrors, Cancelled };
    ComposeOutcome ComposeFromList(bool verify, std::vector<TSymbolReport>* failures = nullptr);
    void PreviewBox_TxmPrinterPreviewChanged();
    void UnitConversion(QLineEdit* field, Qt::Orientation direction);
    // A chosen label sheet puts its paper into the printer set-up.
    void UseSheetPaper(const QString& paper);
    // The chosen sheet's labels outlined on the preview (never printed).
    void ShowSheetOutlines();
    // Module and bar height for the chosen sheet and the list.
    void ProposeSheetSymbol();
    // The proposal again, for another list or symbology: only while the
    // symbol is not the user's own, which is never asked about for this.
    void RenewProposedSymbol();

    void Action_InExecute();
    void Action_OutExecute();
    void Action_ClearExecute();
    void Action_RefreshExecute();
    void Action_PrintExecute();
    void Action_PrintSetupExecute();
    void Action_CalibrateExecute();
    void Action_PageUpExecute();
    void Action_PageDownExecute();
    void Action_GridExecute();
    void Action_SetupBarExecute();
    void Action_SaveSetupExecute();
    void Action_LoadSetupExecute();
    void Action_SaveSheetExecute();
    void Action_QuitExecute();
    void Action_AboutExecute();
    void Action_TxmsExecute();
    void Action_HelpExecute();
    void Action_VerifyExecute();

    // The status bar's word on the composed symbols, made on first use.
    QLabel* VerifyPanel();
    // The word on the composed symbols, marked while it is out of date.
    void ShowCheckLine(const QString& line);

    // Whether the preview and the check line still show the fields, the list
    // and the page: every edit compares them with what was composed, and the
    // status bar says when they differ.
    void WatchForStaleness();
    // The fields, options and page of the window now, without the list.
    ComposedFrom CurrentSettings() const;
    bool ListAsComposed() const;
    void RememberComposed();
    void CheckStale();
    QLabel* StalePanel();
    // With symbols known to fail, asks once whether to print all the same.
    bool PrintDespiteFailures();

    // Hands a link that leaves the program to the desktop; a failure is said
    // in the status bar.
    void OpenOutside(const QUrl& url);

    TDialogs& Dialogs;
    TTxm FTxm;
    TAppState FState;
    TPageMetrics FPageMetrics;
    // The printer's last reading: what the job must ask the queue for.
    TPrinterReading FPrinterReading;
    // The resolution chosen for the printer in use (empty: the queue's own),
    // and every choice of this run by printer, for APP.INI.
    QString FResolutionChoice;
    std::map<std::string, std::string> FChosenResolutions;
    QString FApplicationDir;
    TBarcode Barcode1;
    // The symbols of the last composition that pass and all of them.
    TCheckCount FCheckCount;
    QLabel* FVerifyPanel = nullptr;
    QString FCheckLine;
    std::optional<ComposedFrom> FComposedFrom;
    bool FListAsComposed = true;
    bool FStale = false;
    QLabel* FStalePanel = nullptr;
    QPointer<TRowFindingList> FRowFindings;
    std::optional<TableFormat> FListFormat;
};
