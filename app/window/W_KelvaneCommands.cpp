#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QUrl>

#include "app/window/ApplicationTitle.h"
#include "app/window/CalibrationDialog.h"
#include "app/window/Dialogs.h"
#include "app/window/HelpWindow.h"
#include "app/window/LayoutPanel.h"
#include "app/window/ListCountPanel.h"
#include "app/window/OutsideLinks.h"
#include "app/window/PreviewBox.h"
#include "app/window/W_Kelvane.h"
#include "files/LayoutFile.h"
#include "files/ListFile.h"
#include "output/print/PageMetricsReader.h"

// The handlers of the commands whose work is the window's own.

namespace {

const char* const ListFileFilter =
    QT_TRANSLATE_NOOP("TWin_Kelvane", "文本文件(*.TXT);;所有文件(*.*)");
const char* const LayoutFileFilter = QT_TRANSLATE_NOOP("TWin_Kelvane", "排版设置文件(*.TXM)");

}  // namespace

void TWin_Kelvane::UnitConversion(QLineEdit* field, Qt::Orientation direction) {
    const int resolution =
        direction == Qt::Horizontal ? FPageMetrics.ResolutionX : FPageMetrics.ResolutionY;
    Guarded([&] { Dialogs.ConvertUnits(this, field, resolution); });
}

void TWin_Kelvane::Action_InExecute() {
    const QString name =
        Dialogs.OpenFileName(this, tr(ListFileFilter), QString::fromStdString(FTxm.DataFile));
    if (name.isEmpty()) return;
    // A missing name replaces nothing yet: the refresh that finds the file
    // asks then.
    if (QFileInfo(name).isFile() && !ListMayGo(TListLoss::Import)) return;
    // Remembered whole, so that a later start from another folder finds the
    // same file.
    FTxm.DataFile = QFileInfo(name).absoluteFilePath().toStdString();
    ReloadDataFile();
}

void TWin_Kelvane::Action_OutExecute() {
    ExportList();
}

bool TWin_Kelvane::ExportList() {
    const QString name =
        Dialogs.SaveFileName(this, tr(ListFileFilter), QString::fromStdString(FTxm.DataFile));
    if (name.isEmpty()) return false;
    WriteListText(WithTxtExtension(name.toStdString()), ListBox_Txm->toPlainText().toStdString());
    ListBox_Txm->document()->setModified(false);
    return true;
}

void TWin_Kelvane::Action_ClearExecute() {
    FTxm.DataFile.clear();
    setWindowTitle(ApplicationTitle);
    ListBox_Txm->clear();
    TakeListFormat();
    ShowTableOf(QString());
    Document.setPageMetrics(FPageMetrics);
    Document.BeginDoc();
    Document.EndDoc();
    Action_PageUp->setEnabled(false);
    Action_PageDown->setEnabled(false);
    // The blank page is that of the empty list: nothing checked, nothing out
    // of date.
    ShowCheckLine(QString());
    RememberComposed();
}

void TWin_Kelvane::Action_RefreshExecute() {
    RefreshPages();
}

void TWin_Kelvane::Action_PrintExecute() {
    PrintPages();
}

void TWin_Kelvane::Action_PrintSetupExecute() {
    QPrinter& printer = Printer;
    QString resolution = FResolutionChoice;
    if (Dialogs.SetUpPrinter(this, printer, resolution)) {
        FResolutionChoice = resolution;
        FChosenResolutions[printer.printerName().toStdString()] = resolution.toStdString();
    }
    ReadPageMetrics();
    RefreshPages();
}

void TWin_Kelvane::Action_CalibrateExecute() {
    TCalibrationDialog dialog(Printer, FPageMetrics, AppIniPath().toStdString(), this);
    dialog.exec();
}

void TWin_Kelvane::Action_PageUpExecute() {
    GoToPage(-1);
}

void TWin_Kelvane::Action_PageDownExecute() {
    GoToPage(+1);
}

void TWin_Kelvane::Action_GridExecute() {
    RefreshPages();
}

void TWin_Kelvane::Action_SetupBarExecute() {
    Panel_Tool->setVisible(Action_SetupBar->isChecked());
}

void TWin_Kelvane::Action_SaveSetupExecute() {
    const QString name = Dialogs.SaveFileName(this, tr(LayoutFileFilter), QString());
    if (name.isEmpty()) return;
    // A layout saved from now on says whose dots its lengths are, so that
    // another printer prints it at the same size.
    if (FTxm.Resolution == 0) FTxm.Resolution = FPageMetrics.ResolutionX;
    WriteLayout(WithTxmExtension(name.toStdString()), FTxm);
}

void TWin_Kelvane::Action_LoadSetupExecute() {
    const QString name = Dialogs.OpenFileName(this, tr(LayoutFileFilter), QString());
    if (name.isEmpty()) return;
    ReadLayout(name.toStdString(), FTxm);
    Panel_Tool->SettingsToFields(FTxm);
    // Without a printer the page is the paper of the layout's sheet.
    if (!PrinterInstalled()) ReadPageMetrics();
    // The layout may make the list a table, or give its columns new roles;
    // a list kept from a file it no longer follows stays what it was unless
    // the layout says what every list is.
    if (!FTxm.DataFile.empty() || !FTxm.Table.empty()) TakeListFormat();
    ShowTableOf(ListBox_Txm->toPlainText());
    Label_ListCount->ScheduleCount();
    StatusPanel[4]->setText(tr("排版设置文件:") + QFileInfo(name).absoluteFilePath());
}

void TWin_Kelvane::Action_QuitExecute() {
    close();
}

void TWin_Kelvane::Action_AboutExecute() {
    Dialogs.ShowAbout(this);
}

void TWin_Kelvane::Action_TxmsExecute() {
    Panel_Txms->setVisible(Action_Txms->isChecked());
}

void TWin_Kelvane::Action_HelpExecute() {
    if (!HelpWindow) {
        HelpWindow = new THelpWindow(this);
        connect(HelpWindow, &THelpWindow::OutsideLink, this, &TWin_Kelvane::OpenOutside);
    }
    HelpWindow->ShowPage(HelpPage({FApplicationDir}));
}

void TWin_Kelvane::OpenOutside(const QUrl& url) {
    if (!Dialogs.OpenDocument(url)) SayCannotOpen(this, url);
}
