#include "app/window/Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

#include "app/about/W_About.h"
#include "app/window/ApplicationTitle.h"
#include "app/window/ErrorBox.h"
#include "app/window/FileDialogColumns.h"
#include "app/window/OutsideLinks.h"
#include "app/window/PrinterSetupDialog.h"
#include "app/window/W_UnitConvert.h"

namespace {

QString RunFileDialog(QWidget* parent, const QString& filter, const QString& preset,
                      QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Qt's own dialog matches "*.TXT" without regard to case, as list and
    // layout files are named on the systems they come from; some desktops'
    // dialogs would hide "list.txt".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!preset.isEmpty()) dialog.selectFile(preset);
    ShowFileDialogColumnsWhole(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString TSystemDialogs::OpenFileName(QWidget* parent, const QString& filter,
                                     const QString& preset) {
    return RunFileDialog(parent, filter, preset, QFileDialog::AcceptOpen);
}

QString TSystemDialogs::SaveFileName(QWidget* parent, const QString& filter,
                                     const QString& preset) {
    return RunFileDialog(parent, filter, preset, QFileDialog::AcceptSave);
}

void TSystemDialogs::ShowError(QWidget* parent, const QString& message) {
    ShowErrorBox(parent, message);
}

bool TSystemDialogs::ChoosePrintRange(QWidget* parent, QPrinter& printer, int pageCount) {
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(1, pageCount);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

bool TSystemDialogs::SetUpPrinter(QWidget* parent, QPrinter& printer, QString& resolution) {
    TPrinterSetupDialog dialog(printer, resolution, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    resolution = dialog.Resolution();
    return true;
}

void TSystemDialogs::ShowAbout(QWidget* parent) {
    TWin_About about(parent);
    auto* window = qobject_cast<QMainWindow*>(parent);
    QObject::connect(&about, &TWin_About::LinkFailed,
                     [window](const QUrl& url) { SayCannotOpen(window, url); });
    about.exec();
}

void TSystemDialogs::ConvertUnits(QWidget* parent, QLineEdit* field, int resolution) {
    ShowUnitConvert(field, resolution, parent);
}

bool TSystemDialogs::OpenDocument(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool TSystemDialogs::PrintDespiteFailures(QWidget* parent, int failing) {
    return QMessageBox::question(
               parent, ApplicationTitle,
               QCoreApplication::translate(
                   "TDialogs", "有 %1 个条码未通过检查，打印出来可能不能用。仍然打印吗？")
                   .arg(failing)) == QMessageBox::Yes;
}

bool TSystemDialogs::AskSheetNames(QWidget* parent, SheetNames& names) {
    SheetNamingDialog dialog(names, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    names = dialog.Names();
    return true;
}

bool TSystemDialogs::ReplaceSheetFile(QWidget* parent, const QString& path) {
    return QMessageBox::question(
               parent, ApplicationTitle,
               QCoreApplication::translate("TDialogs", "标签纸模板 %1 已经存在。替换它吗？")
                   .arg(path),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool TSystemDialogs::UseProposedSymbol(QWidget* parent, int module, int height) {
    return QMessageBox::question(
               parent, ApplicationTitle,
               QCoreApplication::translate(
                   "TDialogs",
                   "这种标签纸上的条码用模式 %1、高度 %2 点正好填满标签。用它们代替现在的设置吗？")
                   .arg(module)
                   .arg(height)) == QMessageBox::Yes;
}

namespace {

// A question with three answers of the program's own wording; Escape and the
// title bar's close button give the last.
int AskThreeWays(QWidget* parent, const QString& question, const char* first, const char* second) {
    QMessageBox box(QMessageBox::Question, ApplicationTitle, question, QMessageBox::NoButton,
                    parent);
    QPushButton* firstButton =
        box.addButton(QCoreApplication::translate("TDialogs", first), QMessageBox::AcceptRole);
    QPushButton* secondButton = box.addButton(QCoreApplication::translate("TDialogs", second),
                                              QMessageBox::DestructiveRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("TDialogs", "取消"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == firstButton) return 0;
    if (box.clickedButton() == secondButton) return 1;
    return 2;
}

}  // namespace

TReloadAnswer TSystemDialogs::AskReloadOverChanges(QWidget* parent, const QString& file) {
    const QString question =
        QCoreApplication::translate("TDialogs",
                                    "条形码列表在读入后已被修改。重新读入文件[%1]会丢失这些修改；"
                                    "保留此列表则不再从该文件读入。")
            .arg(file);
    switch (AskThreeWays(parent, question, QT_TRANSLATE_NOOP("TDialogs", "保留此列表(&K)"),
                         QT_TRANSLATE_NOOP("TDialogs", "重新读入文件(&R)"))) {
        case 0:
            return TReloadAnswer::KeepList;
        case 1:
            return TReloadAnswer::ReadFile;
        default:
            return TReloadAnswer::Cancel;
    }
}

TUnsavedListAnswer TSystemDialogs::AskUnsavedList(QWidget* parent, TListLoss loss) {
    const QString question =
        loss == TListLoss::Import
            ? QCoreApplication::translate("TDialogs",
                                          "条形码列表尚未导出。导入文件会替换它。先导出吗？")
            : QCoreApplication::translate("TDialogs",
                                          "条形码列表尚未导出，关闭窗口后会丢失。先导出吗？");
    switch (AskThreeWays(parent, question, QT_TRANSLATE_NOOP("TDialogs", "导出(&E)..."),
                         QT_TRANSLATE_NOOP("TDialogs", "放弃此列表(&D)"))) {
        case 0:
            return TUnsavedListAnswer::Export;
        case 1:
            return TUnsavedListAnswer::Discard;
        default:
            return TUnsavedListAnswer::Cancel;
    }
}
