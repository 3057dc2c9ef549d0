#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "WindowFixture.h"
#include "app/window/LayoutPanel.h"
#include "app/window/ListCountPanel.h"
#include "app/window/PreviewBox.h"
#include "app/window/SheetNamingDialog.h"
#include "layout/ChosenSheet.h"
#include "output/page/PageReplay.h"

// A chosen sheet in the window: the symbol it proposes, the outlines that
// stay on the screen, and sheets of one's own saved beside gLabels'
// database.

namespace {

void TypeIntoSheetBox(TWin_Kelvane& window, const QString& query) {
    QLineEdit* typed = window.Panel_Tool->ComboBox_Sheet->lineEdit();
    typed->selectAll();
    QTest::keyClick(typed, Qt::Key_Backspace);
    QTest::keyClicks(typed, query);
    QTest::keyClick(typed, Qt::Key_Return);
}

QString TemplatesFolder(const QTemporaryDir& config) {
    return config.filePath(QStringLiteral("libglabels/templates"));
}

// The page as printing and PDF output replay it, one pixel a dot.
QImage PrintedPage(const TWin_Kelvane& window) {
    const TPageMetrics& metrics = window.Document.PageMetrics();
    QImage image(metrics.PageWidth, metrics.PageHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ReplayPage(window.Document.Page(0), painter);
    return image;
}

// Dark dots on the vertical line x from y0 to y1.
int DarkDots(const QImage& image, int x, int y0, int y1) {
    int dark = 0;
    for (int y = y0; y < y1; ++y)
        for (int dx = -1; dx <= 1; ++dx) dark += qGray(image.pixel(x + dx, y)) < 128 ? 1 : 0;
    return dark;
}

// What the status bar says of the layout checks: nothing when all pass.
QString ChecksFailing(const TWin_Kelvane& window) {
    const auto* panel = window.findChild<QLabel*>(QStringLiteral("VerifyPanel"));
    return panel != nullptr ? panel->text() : QString();
}

// The symbology chosen as the user chooses it: with the arrow keys, one
// item after another.
void ChooseSymbology(TLayoutPanel& panel, const QString& caption) {
    QComboBox* types = panel.ComboBox_TxmType;
    const int wanted = types->findText(caption);
    QVERIFY(wanted >= 0);
    while (types->currentIndex() != wanted)
        QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
}

std::pair<int, int> Symbol(const TLayoutPanel& panel) {
    return {panel.Edit_TxmModul->text().toInt(), panel.Edit_TxmHeight->text().toInt()};
}

int OutlinePixels(TWin_Kelvane& window) {
    const QImage shown = window.PreviewBox_Txm->viewport()->grab().toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            count += qBlue(pixel) > qRed(pixel) + 60 ? 1 : 0;
        }
    return count;
}

}  // namespace

class SheetWindowTest : public QObject {
    Q_OBJECT

    // gLabels' folder of the user's own templates lies in here; the
    // database is read once a process, so it is set before any window.
    QTemporaryDir FConfig;

private slots:
    void initTestCase();
    void ChoosingASheetProposesASymbolThatFits();
    void TheUsersOwnSymbolStaysUnlessTheyAgree();
    void TheProposalFollowsTheListAndTheSymbology();
    void WithoutAPrinterASheetIsShownOnItsPaper_data();
    void WithoutAPrinterASheetIsShownOnItsPaper();
    void OutlinesShowOnTheScreenAndPrintOnlyWhenAsked_data();
    void OutlinesShowOnTheScreenAndPrintOnlyWhenAsked();
    void ASavedSheetStandsInTheBox();
    void ASavedSheetReplacesAnotherOnlyWhenAsked();
    void ASheetNeedsABrandAndAPartNumber();
    void AGridThatCannotBePlannedIsNotSaved();
};

void SheetWindowTest::initTestCase() {
    QVERIFY(FConfig.isValid());
    qputenv("XDG_CONFIG_HOME", FConfig.path().toLocal8Bit());
    ReloadInstalledLabelDatabase();
}

void SheetWindowTest::ChoosingASheetProposesASymbolThatFits() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TLayoutPanel& panel = *window.Panel_Tool;
    panel.ComboBox_TxmType->setCurrentText(QStringLiteral("Code128B"));
    // Without a printer the page is the sheet's paper, at 600 dpi.
    window.ListBox_Txm->setPlainText(QStringLiteral("TB-2026-00017"));
    QCOMPARE(panel.Edit_TxmModul->text(), QStringLiteral("2"));
    TypeIntoSheetBox(window, QStringLiteral("L7160"));
    QVERIFY(panel.ChosenSheet() != nullptr);
    QCOMPARE(panel.ChosenSheet()->Part, std::string("L7160"));
    // The defaults give way without a question.
    QVERIFY(fixture.Dialogs.ProposedSymbols.isEmpty());
    const int module = panel.Edit_TxmModul->text().toInt();
    const int height = panel.Edit_TxmHeight->text().toInt();
    QVERIFY2(module > 2 && height > 50,
             qPrintable(QStringLiteral("%1 %2").arg(module).arg(height)));
    QVERIFY(!panel.SymbolSetByUser());

    // The symbols fill their labels and pass every layout check.
    window.Action_Refresh->trigger();
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
    QVERIFY2(ChecksFailing(window).isEmpty(), qPrintable(ChecksFailing(window)));
    // One module more would no longer fit across the label.
    panel.Edit_TxmModul->setText(QString::number(module + 1));
    window.Action_Refresh->trigger();
    QVERIFY(!ChecksFailing(window).isEmpty());

    // A narrower label: a smaller proposal replaces the earlier one.
    panel.Edit_TxmModul->setText(QString::number(module));
    TypeIntoSheetBox(window, QStringLiteral("L7651"));
    QCOMPARE(panel.ChosenSheet()->Part, std::string("L7651"));
    const QString narrower = panel.Edit_TxmModul->text();
    QVERIFY(narrower.toInt() < module);
    QVERIFY(fixture.Dialogs.ProposedSymbols.isEmpty());

    // A code of 100 characters is 1155 modules of Code 128 B with its quiet
    // zones, wider than the 1050 dots of a 1¾ in label at 600 dpi: no
    // proposal, and the symbol stays as it was.
    window.ListBox_Txm->setPlainText(QString(100, u'7'));
    TypeIntoSheetBox(window, QStringLiteral("avery 5167"));
    QCOMPARE(panel.ChosenSheet()->Part, std::string("5167"));
    QCOMPARE(panel.Edit_TxmModul->text(), narrower);
}

void SheetWindowTest::TheUsersOwnSymbolStaysUnlessTheyAgree() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TLayoutPanel& panel = *window.Panel_Tool;
    window.ListBox_Txm->setPlainText(QStringLiteral("TB-2026-00017"));
    panel.Edit_TxmModul->selectAll();
    QTest::keyClicks(panel.Edit_TxmModul, QStringLiteral("1"));
    QVERIFY(panel.SymbolSetByUser());
    TypeIntoSheetBox(window, QStringLiteral("L7160"));
    QCOMPARE(fixture.Dialogs.ProposedSymbols.size(), 1);
    QCOMPARE(panel.Edit_TxmModul->text(), QStringLiteral("1"));

    fixture.Dialogs.UseProposedSymbolAnswer = true;
    TypeIntoSheetBox(window, QStringLiteral("avery 5160"));
    QCOMPARE(fixture.Dialogs.ProposedSymbols.size(), 2);
    const auto [module, height] = fixture.Dialogs.ProposedSymbols.last();
    QCOMPARE(panel.Edit_TxmModul->text(), QString::number(module));
    QCOMPARE(panel.Edit_TxmHeight->text(), QString::number(height));
}

void SheetWindowTest::TheProposalFollowsTheListAndTheSymbology() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TLayoutPanel& panel = *window.Panel_Tool;
    panel.ComboBox_TxmType->setCurrentText(QStringLiteral("Code128B"));
    window.ListBox_Txm->setPlainText(QStringLiteral("TB-17"));
    window.Label_ListCount->Count();
    // No sheet: the list leaves the program's defaults as they are.
    QCOMPARE(Symbol(panel), std::make_pair(2, 50));
    TypeIntoSheetBox(window, QStringLiteral("L7160"));
    const auto [shortModule, shortHeight] = Symbol(panel);
    QVERIFY(shortModule > 2);

    // A longer code in the list: a narrower module, asked of no one.
    window.ListBox_Txm->setPlainText(QStringLiteral("TB-17\nTB-2026-00017-LOT-4"));
    window.Label_ListCount->Count();
    const auto [longModule, longHeight] = Symbol(panel);
    QVERIFY2(longModule < shortModule, qPrintable(QString::number(longModule)));
    QCOMPARE(longHeight, shortHeight);
    QVERIFY(!panel.SymbolSetByUser());

    // QR Code: a square symbol of its own size, and it fills the label as
    // Code 128 did.
    ChooseSymbology(panel, QStringLiteral("QR Code"));
    const auto [qrModule, qrHeight] = Symbol(panel);
    QVERIFY2(qrModule > longModule && qrHeight != longHeight,
             qPrintable(QStringLiteral("%1 %2").arg(qrModule).arg(qrHeight)));
    window.Action_Refresh->trigger();
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
    QVERIFY2(ChecksFailing(window).isEmpty(), qPrintable(ChecksFailing(window)));
    QVERIFY(fixture.Dialogs.ProposedSymbols.isEmpty());

    // Values typed by the user stay through both, and nobody is asked.
    panel.Edit_TxmModul->selectAll();
    QTest::keyClicks(panel.Edit_TxmModul, QStringLiteral("3"));
    window.ListBox_Txm->setPlainText(QStringLiteral("TB-17"));
    window.Label_ListCount->Count();
    ChooseSymbology(panel, QStringLiteral("Code128B"));
    QCOMPARE(Symbol(panel), std::make_pair(3, qrHeight));
    QVERIFY(fixture.Dialogs.ProposedSymbols.isEmpty());
}

void SheetWindowTest::WithoutAPrinterASheetIsShownOnItsPaper_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<double>("paperWidth");  // mm
    QTest::addColumn<double>("paperHeight");
    QTest::newRow("A4") << QStringLiteral("L7160") << 210.0 << 297.0;
    QTest::newRow("Letter") << QStringLiteral("avery 5160") << 215.9 << 279.4;
}

void SheetWindowTest::WithoutAPrinterASheetIsShownOnItsPaper() {
    QFETCH(QString, query);
    QFETCH(double, paperWidth);
    QFETCH(double, paperHeight);
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.resize(900, 700);
    window.show();
    TypeIntoSheetBox(window, query);
    const TLabelSheet* sheet = window.Panel_Tool->ChosenSheet();
    QVERIFY(sheet != nullptr);
    QVERIFY(window.Panel_Tool->Label_SheetLost->text().isEmpty());
    // A sheet's worth of codes fills one page: every label lies on it.
    const int labels = sheet->Cols * sheet->Rows;
    window.ListBox_Txm->setPlainText(NumberedList(labels));
    window.Action_Refresh->trigger();
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
    QCOMPARE(window.Document.PageCount(), 1);

    // The page is the paper, and the preview shows the whole of it.
    const TPageMetrics& metrics = window.Document.PageMetrics();
    const auto mm = [](std::int32_t dots, std::int32_t dpi) { return dots * 25.4 / dpi; };
    QVERIFY(std::abs(mm(metrics.PageWidth, metrics.ResolutionX) - paperWidth) < 0.1);
    QVERIFY(std::abs(mm(metrics.PageHeight, metrics.ResolutionY) - paperHeight) < 0.1);
    const QRect paper = window.PreviewBox_Txm->PaperRect();
    QVERIFY2(std::abs(paper.width() * paperHeight / paper.height() - paperWidth) < 2,
             qPrintable(QStringLiteral("%1 x %2").arg(paper.width()).arg(paper.height())));
    QCOMPARE(window.PreviewBox_Txm->PageRect(), paper);
}

void SheetWindowTest::OutlinesShowOnTheScreenAndPrintOnlyWhenAsked_data() {
    QTest::addColumn<bool>("printOutlines");
    QTest::newRow("outlines a screen aid") << false;
    QTest::newRow("outlines asked for on paper") << true;
}

void SheetWindowTest::OutlinesShowOnTheScreenAndPrintOnlyWhenAsked() {
    QFETCH(bool, printOutlines);
    TWindowFixture fixture;
    if (printOutlines)
        fixture.WriteFile(QStringLiteral("APP.INI"), "[Setup]\r\nPrintOutlines=1\r\n");
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.resize(900, 700);
    window.show();
    window.ListBox_Txm->setPlainText(NumberedList(3));
    TypeIntoSheetBox(window, QStringLiteral("L7160"));
    window.Action_Grid->setChecked(true);
    window.Action_Refresh->trigger();
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
    QVERIFY(OutlinePixels(window) > 100);

    // The first label's left edge in page dots (the no-printer page lies at
    // the paper's corner), away from its symbol.
    const TLabelSheet& sheet = *window.Panel_Tool->ChosenSheet();
    const TPageMetrics& metrics = window.Document.PageMetrics();
    const auto dots = [&](std::int64_t nm) {
        return static_cast<int>(nm * metrics.ResolutionX / NanometresPerInch);
    };
    const int left = dots(sheet.Left), top = dots(sheet.Top), height = dots(sheet.Height);
    const QImage printed = PrintedPage(window);
    const int dark = DarkDots(printed, left, top + height / 4, top + 3 * height / 4);
    if (printOutlines)
        QVERIFY(dark > height / 4);
    else
        QCOMPARE(dark, 0);

    // 网格 off: nothing outlined on the screen either.
    window.Action_Grid->trigger();
    QVERIFY(!window.Action_Grid->isChecked());
    QCOMPARE(OutlinePixels(window), 0);
}

void SheetWindowTest::ASavedSheetStandsInTheBox() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TLayoutPanel& panel = *window.Panel_Tool;
    // Two columns of 400 × 300 dots, 50 dots apart, 20 dots from the edges,
    // on the no-printer page of 10 dots a millimetre.
    const std::pair<QLineEdit*, const char*> fields[] = {
        {panel.Edit_TxmW, "400"}, {panel.Edit_TxmH, "300"}, {panel.Edit_TxmW1, "20"},
        {panel.Edit_TxmH1, "20"}, {panel.Edit_TxmW2, "50"}, {panel.Edit_TxmH2, "50"},
        {panel.Edit_Cols, "2"},   {panel.Edit_Rows, "4"},
    };
    for (const auto& [field, text] : fields) field->setText(QString::fromLatin1(text));

    fixture.Dialogs.SheetNamesAnswer = std::nullopt;
    window.Action_SaveSheet->trigger();
    QCOMPARE(fixture.Dialogs.SheetNamesAsked.size(), 1);
    QVERIFY(!QDir(TemplatesFolder(FConfig)).exists() || QDir(TemplatesFolder(FConfig)).isEmpty());

    fixture.Dialogs.SheetNamesAnswer = SheetNames{"Tarrowby", "TB-24", "test labels"};
    window.Action_SaveSheet->trigger();
    QVERIFY2(fixture.Dialogs.Errors.isEmpty(), qPrintable(fixture.Dialogs.Errors.join(u'\n')));
    QVERIFY(
        QFileInfo::exists(TemplatesFolder(FConfig) + QStringLiteral("/Tarrowby_TB-24.template")));
    QCOMPARE(panel.ComboBox_Sheet->currentText(),
             QStringLiteral("Tarrowby TB-24　40 × 30 mm　每张 8 个"));
    QCOMPARE(panel.Edit_TxmW->text(), QStringLiteral("400"));
    QCOMPARE(panel.Edit_TxmW2->text(), QStringLiteral("50"));
    TTxm txm;
    panel.FieldsToSettings(txm);
    QCOMPARE(txm.SheetBrand, std::string("Tarrowby"));
    QCOMPARE(txm.SheetPart, std::string("TB-24"));

    // Another window finds it as the user's own sheet.
    TLayoutPanel other;
    QLineEdit* typed = other.ComboBox_Sheet->lineEdit();
    typed->clear();
    QTest::keyClicks(typed, QStringLiteral("tb-24"));
    QTest::keyClick(typed, Qt::Key_Return);
    QVERIFY(other.ChosenSheet() != nullptr);
    QCOMPARE(other.ChosenSheet()->Description, std::string("test labels"));
    QCOMPARE(other.ChosenSheet()->Cols * other.ChosenSheet()->Rows, 8);
}

void SheetWindowTest::ASavedSheetReplacesAnotherOnlyWhenAsked() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    TLayoutPanel& panel = *window.Panel_Tool;
    fixture.Dialogs.SheetNamesAnswer = SheetNames{"Tarrowby", "TB-TWICE", ""};
    panel.Edit_TxmW->setText(QStringLiteral("300"));
    window.Action_SaveSheet->trigger();
    const QString file = TemplatesFolder(FConfig) + QStringLiteral("/Tarrowby_TB-TWICE.template");
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray first = saved.readAll();
    saved.close();

    panel.Edit_TxmW->setText(QStringLiteral("250"));
    window.Action_SaveSheet->trigger();
    QCOMPARE(fixture.Dialogs.ReplaceSheetQuestions.size(), 1);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), first);
    saved.close();

    fixture.Dialogs.ReplaceSheetAnswer = true;
    panel.Edit_TxmW->setText(QStringLiteral("250"));
    window.Action_SaveSheet->trigger();
    QCOMPARE(fixture.Dialogs.ReplaceSheetQuestions.size(), 2);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll() != first);
    QCOMPARE(panel.ComboBox_Sheet->currentText().section(u'　', 1, 1),
             QStringLiteral("25 × 10 mm"));
    QVERIFY(fixture.Dialogs.Errors.isEmpty());
}

void SheetWindowTest::ASheetNeedsABrandAndAPartNumber() {
    SheetNamingDialog dialog({QStringLiteral("Tarrowby"), QString(), QString()});
    QVERIFY(!dialog.Button_Save->isEnabled());
    dialog.Edit_Part->setText(QStringLiteral("   "));
    QVERIFY(!dialog.Button_Save->isEnabled());
    dialog.Edit_Part->setText(QStringLiteral(" TB-1 "));
    QVERIFY(dialog.Button_Save->isEnabled());
    dialog.Edit_Brand->clear();
    QVERIFY(!dialog.Button_Save->isEnabled());
    dialog.Edit_Brand->setText(QStringLiteral("Tarrowby"));
    QCOMPARE(dialog.Names().Part, QStringLiteral("TB-1"));

    // The window refuses names the dialog would not have let through.
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    fixture.Dialogs.SheetNamesAnswer = SheetNames{"Tarrowby", "", ""};
    fixture.Window->Action_SaveSheet->trigger();
    QCOMPARE(fixture.Dialogs.Errors.size(), 1);
    QVERIFY(!QFileInfo::exists(TemplatesFolder(FConfig) + QStringLiteral("/Tarrowby_.template")));
}

void SheetWindowTest::AGridThatCannotBePlannedIsNotSaved() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    // Blocks wider than the no-printer page of 1000 dots.
    fixture.Window->Panel_Tool->Edit_TxmW->setText(QStringLiteral("1200"));
    fixture.Dialogs.SheetNamesAnswer = SheetNames{"Tarrowby", "TB-WIDE", ""};
    fixture.Window->Action_SaveSheet->trigger();
    QCOMPARE(fixture.Dialogs.Errors.size(), 1);
    QVERIFY(!QFileInfo::exists(TemplatesFolder(FConfig) +
                               QStringLiteral("/Tarrowby_TB-WIDE.template")));
}

QTEST_MAIN(SheetWindowTest)
#include "SheetWindowTest.moc"
