// Prints through the main window's print command with the print dialog
// answered "pages 2 to 3", on whatever printer CUPS offers as the default.
// Prints the codes those pages hold, one a line, for the caller to compare
// with what the spooler received.
//   print_through_dialog APPLICATION_FOLDER
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cstdlib>
#include <iostream>

#include "ScriptedDialogs.h"
#include "app/window/LayoutPanel.h"
#include "app/window/PreviewBox.h"
#include "app/window/W_Kelvane.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: print_through_dialog APPLICATION_FOLDER\n";
        return 2;
    }
    TScriptedDialogs dialogs;
    dialogs.PrintFrom = 2;
    dialogs.PrintTo = 3;
    TWin_Kelvane window(dialogs);
    if (!window.FormCreate({}, QString::fromLocal8Bit(argv[1])) ||
        !window.Action_Print->isEnabled()) {
        std::cerr << "no window or no printer\n";
        return 1;
    }

    // The printer setup turns the page and halves the resolution: the
    // metrics, the printer text and the pages follow. Half dots of the
    // margins at 150 dpi cost a dot of the page.
    const TPageMetrics portrait = window.PageMetrics();
    dialogs.PrinterSetupAnswer = [](QPrinter& printer, QString& resolution) {
        printer.setPageOrientation(QPageLayout::Landscape);
        resolution = QStringLiteral("150x150dpi");
        return true;
    };
    window.Action_PrintSetup->trigger();
    const TPageMetrics& turned = window.PageMetrics();
    const QString expectedText = QStringLiteral("打印机:[%1] 分辨率:[%2*%3]")
                                     .arg(qEnvironmentVariable("PRINTER"))
                                     .arg(turned.ResolutionX)
                                     .arg(turned.ResolutionY);
    if (dialogs.PrinterSetups != 1 || portrait.ResolutionX != 300 || turned.ResolutionX != 150 ||
        turned.ResolutionY != 150 || std::abs(turned.PageWidth - portrait.PageHeight / 2) > 1 ||
        std::abs(turned.PageHeight - portrait.PageWidth / 2) > 1 ||
        window.StatusPanel[3]->text() != expectedText) {
        std::cerr << "printer setup not applied: " << window.StatusPanel[3]->text().toStdString()
                  << " " << portrait.ResolutionX << " " << portrait.PageWidth << "x"
                  << portrait.PageHeight << " " << turned.PageWidth << "x" << turned.PageHeight
                  << '\n';
        return 1;
    }

    // One column of two blocks a page, symbols a quarter millimetre a module.
    const TPageMetrics& page = window.PageMetrics();
    const int margin = page.ResolutionX / 4;
    TLayoutPanel& layout = *window.Panel_Tool;
    layout.Edit_TxmW->setText(QString::number(page.PageWidth - 2 * margin));
    layout.Edit_TxmW1->setText(QString::number(margin));
    layout.Edit_TxmH->setText(QString::number(page.PageHeight / 3));
    layout.Edit_TxmH1->setText(QString::number(margin));
    layout.Edit_Rows->setText(QStringLiteral("2"));
    layout.Edit_Cols->setText(QStringLiteral("1"));
    layout.Edit_TxmModul->setText(QString::number(std::max(1, page.ResolutionX / 100)));
    layout.Edit_TxmHeight->setText(QString::number(page.ResolutionY / 2));
    layout.ComboBox_TxmType->setCurrentText(QStringLiteral("Code128B"));
    // The text in the page's own default font: with the family drawn for
    // "Arial" the decoder reports some symbols of these pages twice.
    layout.ComboBox_FontName->setCurrentIndex(-1);
    window.ListBox_Txm->setPlainText(
        QStringLiteral("Page1-a\nPage1-b\nPage2-a\nPage2-b\nPage3-a\nPage3-b\nPage4-a"));

    window.Action_Print->trigger();
    if (!dialogs.Errors.isEmpty() || dialogs.PrintDialogPageCounts != QList<int>{4}) {
        std::cerr << "print failed: " << dialogs.Errors.join(u'\n').toStdString() << '\n';
        return 1;
    }
    std::cout << "Page2-a\nPage2-b\nPage3-a\nPage3-b\n";
    return 0;
}
