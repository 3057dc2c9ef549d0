// Writes pictures of the main window after a generated list has been
// composed as QR Codes, in the language of the locale (LANG, LC_MESSAGES):
// the pictures of the window in the documentation. The window is shown at
// its design size of 809 x 554, or at the size given (1 1 for the smallest
// it allows). Beside OUT.png go OUT-generator.png, OUT-calibration.png and
// OUT-about.png: the generator panel, the calibration dialog and the About
// window at the sizes they choose for their texts.
//   window_screenshot OUT.png [WIDTH HEIGHT]
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <iostream>

#include "ScriptedDialogs.h"
#include "app/about/W_About.h"
#include "app/window/CalibrationDialog.h"
#include "app/window/GeneratorPanel.h"
#include "app/window/LayoutPanel.h"
#include "app/window/W_Kelvane.h"
#include "translations/ProgramLanguage.h"

namespace {

bool SaveShown(QWidget& widget, const QString& path) {
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget)) return false;
    QTest::qWait(100);
    return widget.grab().save(path);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2 && argc != 4) {
        std::cerr << "usage: window_screenshot OUT.png [WIDTH HEIGHT]\n";
        return 2;
    }
    const TProgramTranslators translators;
    const QString out = QString::fromLocal8Bit(argv[1]);
    QString stem = out;
    if (stem.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) stem.chop(4);
    const QSize size = argc == 4 ? QSize(std::atoi(argv[2]), std::atoi(argv[3])) : QSize(809, 554);
    QTemporaryDir folder;
    TScriptedDialogs dialogs;
    TWin_Kelvane window(dialogs);
    if (!window.FormCreate({}, folder.path())) return 1;
    window.showNormal();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    window.resize(size);

    TLayoutPanel& layout = *window.Panel_Tool;
    layout.Edit_TxmW->setText(QStringLiteral("300"));
    layout.Edit_TxmH->setText(QStringLiteral("200"));
    layout.Edit_TxmModul->setText(QStringLiteral("5"));
    layout.Edit_FontSize->setText(QStringLiteral("10"));
    layout.ComboBox_TxmType->setCurrentText(QStringLiteral("QR Code"));
    layout.ComboBox_QRLevel->setCurrentText(QStringLiteral("Q"));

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
    if (!window.grab().save(out)) return 1;
    if (!generator.grab().save(stem + QStringLiteral("-generator.png"))) return 1;

    QPrinter printer;
    TCalibrationDialog calibration(printer, TPageMetrics{},
                                   folder.filePath(QStringLiteral("APP.INI")).toStdString());
    if (!SaveShown(calibration, stem + QStringLiteral("-calibration.png"))) return 1;
    TWin_About about;
    return SaveShown(about, stem + QStringLiteral("-about.png")) ? 0 : 1;
}
