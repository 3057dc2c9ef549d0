// Writes a picture of the main window at 1280 x 800 after a generated list
// has been composed: the picture of the window in the documentation.
//   window_screenshot OUT.png
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <iostream>

#include "ScriptedDialogs.h"
#include "app/GeneratorPanel.h"
#include "app/LayoutPanel.h"
#include "app/W_Kelvane.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: window_screenshot OUT.png\n";
        return 2;
    }
    QTemporaryDir folder;
    TScriptedDialogs dialogs;
    TWin_Kelvane window(dialogs);
    if (!window.FormCreate({}, folder.path())) return 1;
    window.showNormal();
    window.resize(1280, 800);

    TLayoutPanel& layout = *window.Panel_Tool;
    layout.Edit_TxmW->setText(QStringLiteral("300"));
    layout.Edit_TxmH->setText(QStringLiteral("130"));
    layout.Edit_TxmModul->setText(QStringLiteral("1"));
    layout.Edit_FontSize->setText(QStringLiteral("10"));
    layout.ComboBox_TxmType->setCurrentText(QStringLiteral("Code128B"));

    TGeneratorPanel& generator = *window.Generator;
    generator.LabeledEdit_Txm->setText(QStringLiteral("ABC0099X"));
    generator.MaskEdit_Start->setText(QStringLiteral("2"));
    generator.MaskEdit_Stop->setText(QStringLiteral("4"));
    generator.MaskEdit_Sl->setText(QStringLiteral("100"));
    generator.Button3->click();
    window.Action_Refresh->trigger();
    QTest::qWait(200);

    if (!dialogs.Errors.isEmpty()) {
        std::cerr << dialogs.Errors.join(u'\n').toStdString() << '\n';
        return 1;
    }
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
