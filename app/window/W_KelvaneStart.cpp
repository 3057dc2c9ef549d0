#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <optional>

#include "app/window/Dialogs.h"
#include "app/window/FontFamilies.h"
#include "app/window/GeneratorPanel.h"
#include "app/window/LayoutPanel.h"
#include "app/window/PreviewBox.h"
#include "app/window/W_Kelvane.h"
#include "files/AppState.h"
#include "files/IniFile.h"
#include "output/print/PageMetricsReader.h"
#include "translations/MessageText.h"

// Start-up from APP.INI and the command line, and the close that stores the
// state again.

QString TWin_Kelvane::AppIniPath() const {
    return FApplicationDir + QStringLiteral("APP.INI");
}

bool TWin_Kelvane::FormCreate(const TCommandLine& commandLine, const QString& applicationDir) {
    // The editor lays every line out afresh when it first gets its width and
    // keeps a layout object per line from then on: some 300 MB for a list of
    // a million lines. Its width is fixed once the window stands, so the list
    // goes in only then.
    std::optional<QString> list;
    try {
        list = PrepareMainWindow(commandLine, applicationDir);
        ShowGeneratorInput();
        if (commandLine.Mode == RunMode::PrintThenShow) {
            // Printing reads the list into the editor itself.
            list.reset();
            PrintPages();
            if (!ListBox_Txm->document()->isEmpty()) {
                list = ListBox_Txm->toPlainText();
                ListBox_Txm->clear();
            }
        }
    } catch (const std::exception& error) {
        Dialogs.ShowError(this, ErrorText(error));
        return false;
    }
    showMaximized();
    if (list) ShowList(*list);
    return true;
}

std::optional<QString> TWin_Kelvane::PrepareMainWindow(const TCommandLine& commandLine,
                                                       const QString& applicationDir) {
    FApplicationDir = applicationDir.endsWith(u'/') ? applicationDir : applicationDir + u'/';
    Panel_Tool->SetFontNames(InstalledFontFamilies());
    const bool printerInstalled = PrinterInstalled();
    Action_Print->setEnabled(printerInstalled);
    Action_PrintSetup->setEnabled(printerInstalled);
    Action_Calibrate->setEnabled(printerInstalled);

    {
        // Read once for the layout, the window's settings and the printer's
        // resolution.
        IniFile appIni(AppIniPath().toStdString());
        ReadAppState(appIni, FTxm, FState);
        if (printerInstalled) {
            QPrinter& printer = Printer;
            SelectDefaultPrinter(printer);
            FResolutionChoice = QString::fromStdString(
                ReadPrinterResolution(appIni, printer.printerName().toStdString()));
        }
    }
    ApplySetupSwitches();
    // Remembered whole, so that a later start from another folder finds the
    // same file and not one of the same name there.
    if (const QFileInfo given(commandLine.ListArgument); given.isFile())
        FTxm.DataFile = given.absoluteFilePath().toStdString();
    std::optional<QString> list = ReadDataFile();
    TakeListFormat();

    Panel_Tool->SettingsToFields(FTxm);
    ReadPageMetrics();
    GoToPage(0);
    return list;
}

void TWin_Kelvane::ApplySetupSwitches() {
    Action_SetupBar->setChecked(FState.Setup.ShowToolBar);
    Panel_Tool->setVisible(FState.Setup.ShowToolBar);
    Action_Grid->setChecked(FState.Setup.ShowGrid);
    Action_Txms->setChecked(FState.Setup.ShowTxm);
    Panel_Txms->setVisible(FState.Setup.ShowTxm);
    Panel_Tool->CheckBox_Quantity->setChecked(FState.Setup.PerLineQuantity);
    Panel_Tool->SetStartPosition(FState.StartPosition);
}

void TWin_Kelvane::ShowGeneratorInput() {
    const TGeneratorInput& input = FState.GeneratorInput;
    Generator->LabeledEdit_Txm->setText(QString::fromStdString(input.StartTxm));
    ShowMaskedNumber(Generator->MaskEdit_Stop, input.StopPos, 99);
    ShowMaskedNumber(Generator->MaskEdit_Start, input.StartPos, 99);
    ShowMaskedNumber(Generator->MaskEdit_Sl, input.ChanShengSL, 9999);
    Generator->SetRuleIndex(RuleIndexOfChangeType(input.ChangeType));
}

void TWin_Kelvane::closeEvent(QCloseEvent* event) {
    try {
        FState.GeneratorInput =
            GeneratorInputFromFields(FState.GeneratorInput, Generator->FieldTexts());
        if (!ListMayGo(TListLoss::Close)) {
            event->ignore();
            return;
        }
    } catch (const std::exception& error) {
        // A field the user can correct, or a list that could not be
        // exported: the window stays open for that.
        Dialogs.ShowError(this, ErrorText(error));
        event->ignore();
        return;
    }
    FState.Setup = {Action_SetupBar->isChecked(), Action_Grid->isChecked(),
                    Action_Txms->isChecked(), Panel_Tool->CheckBox_Quantity->isChecked(),
                    FState.Setup.PrintOutlines};
    FState.StartPosition = std::max(1, Panel_Tool->StartPosition());
    // A state file that cannot be written is reported, but the window must
    // stay closable: nothing the user can do inside it would mend the folder.
    Guarded([this] {
        WriteAppState(AppIniPath().toStdString(), FTxm, FState);
        for (const auto& [printer, resolution] : FChosenResolutions)
            WritePrinterResolution(AppIniPath().toStdString(), printer, resolution);
    });
    event->accept();
}
