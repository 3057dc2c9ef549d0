#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <cstdio>

#include "WindowFixture.h"
#include "app/about/W_About.h"
#include "app/window/ApplicationTitle.h"
#include "app/window/CalibrationDialog.h"
#include "app/window/ErrorBox.h"
#include "app/window/FileDialogColumns.h"
#include "app/window/FontFamilies.h"
#include "app/window/GeneratorPanel.h"
#include "app/window/LayoutPanel.h"
#include "app/window/PreviewBox.h"
#include "app/window/SheetName.h"
#include "app/window/TablePanel.h"
#include "app/window/W_UnitConvert.h"
#include "translations/ProgramLanguage.h"

namespace {

// The rectangle of a widget in the coordinates of one of its ancestors.
QRect RectIn(const QWidget* widget, const QWidget* ancestor) {
    return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

// The controls a user sees and works with inside a panel; the inner parts
// of the list memo (viewport, scroll bars) belong to the memo.
QList<QWidget*> VisibleControls(QWidget* panel) {
    QList<QWidget*> controls;
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(panel)) continue;
        const bool control =
            qobject_cast<QLabel*>(child) || qobject_cast<QLineEdit*>(child) ||
            qobject_cast<QAbstractButton*>(child) || qobject_cast<QGroupBox*>(child) ||
            qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QComboBox*>(child);
        bool inner = false;
        for (QWidget* up = child->parentWidget(); up && up != panel; up = up->parentWidget())
            inner = inner || qobject_cast<QPlainTextEdit*>(up) || qobject_cast<QComboBox*>(up);
        if (control && !inner) controls << child;
    }
    return controls;
}

// Records the check indicators that a style draws, and where.
class CheckIndicatorSpy : public QProxyStyle {
public:
    QList<QRect> Checked;
    QList<QRect> FramedCheckedIcons;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuItem) {
            const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            if (item && item->checkType == QStyleOptionMenuItem::NonExclusive && item->checked &&
                !item->icon.isNull())
                const_cast<CheckIndicatorSpy*>(this)->FramedCheckedIcons << item->rect;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if ((element == PE_IndicatorCheckBox || element == PE_IndicatorMenuCheckMark) &&
            (option->state & State_On))
            const_cast<CheckIndicatorSpy*>(this)->Checked << option->rect;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

// The texts inside top that their widgets show cut: each with its widget's
// width and the width its text needs.
QStringList CutTexts(QWidget* top) {
    QStringList cut;
    const auto report = [&](QWidget* widget, const QString& text, int has, int needs) {
        if (has < needs)
            cut << QStringLiteral("%1 \"%2\": %3 < %4")
                       .arg(widget->metaObject()->className(), text)
                       .arg(has)
                       .arg(needs);
    };
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(top)) continue;
        // A widget that runs past its window's edge is cut by it.
        const bool texted = qobject_cast<QLabel*>(widget) ||
                            qobject_cast<QAbstractButton*>(widget) ||
                            qobject_cast<QGroupBox*>(widget);
        if (texted && !top->rect().contains(RectIn(widget, top)))
            report(widget, widget->objectName(), top->width() - widget->mapTo(top, QPoint()).x(),
                   widget->width());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty()) continue;
            if (label->wordWrap())
                report(label, label->text(), label->height(),
                       label->heightForWidth(label->width()));
            else
                report(label, label->text(), label->width(), label->sizeHint().width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->text().isEmpty()) continue;
            int needs = button->sizeHint().width();
            // A push button is as wide as a style's least button width even
            // for a short text: what counts is the text with its margins.
            if (qobject_cast<QPushButton*>(button)) {
                const QStyle* style = button->style();
                const int margins =
                    2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                         style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
                const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
                needs = std::min(needs, button->fontMetrics().horizontalAdvance(
                                            QString(button->text()).remove(u'&')) +
                                            icon + margins);
            }
            report(button, button->text(), button->width(), needs);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            report(group, group->title(), group->width(), group->minimumSizeHint().width());
        }
    }
    return cut;
}

// A shown window whose texts are all whole, its caption included.
void VerifyWhole(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(20);
    const QStringList cut = CutTexts(&window);
    QVERIFY2(cut.isEmpty(), qPrintable(window.windowTitle() + u'\n' + cut.join(u'\n')));
    QVERIFY2(window.width() >= CaptionRoom(window.windowTitle()),
             qPrintable(QStringLiteral("%1: %2 < %3")
                            .arg(window.windowTitle())
                            .arg(window.width())
                            .arg(CaptionRoom(window.windowTitle()))));
}

// Shows the window and shrinks it to the least size its words allow (once
// shown, so that the least size is that of the words); false when it is
// never shown.
bool ShowAtLeastSize(QWidget& window) {
    window.showNormal();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.resize(1, 1);
    QTest::qWait(50);
    return true;
}

// Run with this switch alone, the test program prints the width of the
// smallest window in the language of its locale, and nothing else.
constexpr const char* SmallestWidthSwitch = "--smallest-width";

int PrintSmallestWidth() {
    const TProgramTranslators translators;
    TWindowFixture fixture;
    if (!fixture.Start()) return 1;
    TWin_Kelvane& window = *fixture.Window;
    if (!ShowAtLeastSize(window)) return 1;
    std::printf("%d\n", window.width());
    return 0;
}

const QLocale Chinese(QLocale::Chinese, QLocale::China);
const QLocale English(QLocale::English, QLocale::UnitedStates);

}  // namespace

class WindowLookTest : public QObject {
    Q_OBJECT

private slots:
    void TextsStayWholeInBothLanguages();
    void SmallestWindowsAreAlikeInBothLanguages();
    void TabFollowsTheScreen();
    void NumberFieldsShowOnlyTheirDigits();
    void FramesAreTheSizeOfTheirBlocks();
    void SheetNamesShowFractionsAsDecimals_data();
    void SheetNamesShowFractionsAsDecimals();
    void TabInTheListMovesOnAndCtrlTabTypesATab();
    void ControlsStayWholeAtEverySize_data();
    void ControlsStayWholeAtEverySize();
    void CheckedViewCommandsShowACheckMark();
    void FontListNamesEachFamilyOnce();
    void StoredFontNameShowsTheFamilyDrawnAndIsKept_data();
    void StoredFontNameShowsTheFamilyDrawnAndIsKept();
    void PickingAnotherFontReplacesTheStoredName();
    void ErrorBoxIsAsWideAsItsCaption();
    void FileDialogShowsItsColumnsWhole();
    void TablePanelStaysWholeInBothLanguages();
};

// Each language at the window's smallest size and in every dialog: no text
// cut, the tool bar whole.
void WindowLookTest::TextsStayWholeInBothLanguages() {
    for (const QLocale& locale : {Chinese, English}) {
        const TProgramTranslators translators(locale);
        QCOMPARE(translators.InEnglish(), locale == English);
        TWindowFixture fixture;
        QVERIFY(fixture.Start());
        TWin_Kelvane& window = *fixture.Window;
        QVERIFY(ShowAtLeastSize(window));
        VerifyWhole(window);
        if (QTest::currentTestFailed()) return;

        // Each field has a name of its own, and in English no command or
        // button keeps a Chinese-style mnemonic such as "(&J)" or "(Y)".
        QStringList fieldNames;
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (label->buddy()) {
                QVERIFY2(!fieldNames.contains(label->text()), qPrintable(label->text()));
                fieldNames << label->text();
            }
        if (locale == English) {
            static const QRegularExpression chineseMnemonic(QStringLiteral("\\(&?[A-Z]+\\)"));
            QStringList texts;
            for (const QAction* action : window.findChildren<QAction*>()) texts << action->text();
            for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
                texts << button->text();
            TForm_UnitConvert convert(1000, 600);
            for (const QAbstractButton* button : convert.findChildren<QAbstractButton*>())
                texts << button->text();
            for (const QString& text : texts)
                QVERIFY2(!chineseMnemonic.match(text).hasMatch(), qPrintable(text));
            QCOMPARE(window.Action_Calibrate->text(), QStringLiteral("&Calibrate printer…"));
        } else {
            QCOMPARE(window.Action_Calibrate->text(), QStringLiteral("打印机校准(&J)"));
        }

        // Every command of the tool bar has its button on the bar itself.
        for (QAction* action : window.ToolBar1->actions()) {
            if (action->isSeparator()) continue;
            // ... with a picture that shows something.
            const QImage icon = action->icon().pixmap(QSize(16, 16)).toImage();
            int inked = 0;
            for (int y = 0; y < icon.height(); ++y)
                for (int x = 0; x < icon.width(); ++x) inked += qAlpha(icon.pixel(x, y)) > 128;
            QVERIFY2(inked >= 16, qPrintable(action->text()));
            QWidget* button = window.ToolBar1->widgetForAction(action);
            QVERIFY2(button && button->isVisible() &&
                         window.ToolBar1->rect().contains(RectIn(button, window.ToolBar1)),
                     qPrintable(action->text()));
        }

        QPrinter printer;
        TCalibrationDialog calibration(printer, TPageMetrics{},
                                       fixture.Path(QStringLiteral("APP.INI")).toStdString());
        VerifyWhole(calibration);
        if (QTest::currentTestFailed()) return;
        // Its explanation wraps rather than widening the dialog past a
        // small screen.
        QVERIFY2(calibration.width() <= 640, qPrintable(QString::number(calibration.width())));
        TWin_About about;
        VerifyWhole(about);
        if (QTest::currentTestFailed()) return;
        TForm_UnitConvert convert(1000, 600);
        VerifyWhole(convert);
        if (QTest::currentTestFailed()) return;
    }
}

// The smallest window of each language under its own locale, where the
// fonts for its texts are those its users see: within a tenth of each other.
void WindowLookTest::SmallestWindowsAreAlikeInBothLanguages() {
    QMap<QString, int> widths;
    for (const QString& locale : {QStringLiteral("zh_CN.UTF-8"), QStringLiteral("en_US.UTF-8")}) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), locale);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(SmallestWidthSwitch)});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        bool number = false;
        widths[locale] =
            QString::fromLatin1(child.readAllStandardOutput()).trimmed().toInt(&number);
        QVERIFY2(number && widths[locale] > 0, qPrintable(locale));
    }
    const int chinese = widths.value(QStringLiteral("zh_CN.UTF-8"));
    const int english = widths.value(QStringLiteral("en_US.UTF-8"));
    QVERIFY2(std::abs(english - chinese) * 10 <= chinese,
             qPrintable(QStringLiteral("%1 against %2").arg(english).arg(chinese)));
}

// From the first field Tab visits the controls in reading order: each next
// one stands on a lower line, or on the same line further right. The list
// and the preview are on the path, and the preview turns its pages by key.
void WindowLookTest::TabFollowsTheScreen() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.ListBox_Txm->setPlainText(NumberedList(300));
    window.Action_Refresh->trigger();
    window.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.Panel_Tool->Edit_TxmW->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return window.Panel_Tool->Edit_TxmW->hasFocus(); }));

    QList<QWidget*> walk{QApplication::focusWidget()};
    for (int step = 0; step < 80; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == walk.first()) break;
        QVERIFY2(!walk.contains(now), qPrintable(now->objectName()));
        walk << now;
    }
    QVERIFY(walk.contains(window.ListBox_Txm));
    QCOMPARE(walk.last(), static_cast<QWidget*>(window.PreviewBox_Txm));
    for (int i = 1; i < walk.size(); ++i) {
        const QRect before = RectIn(walk[i - 1], &window);
        const QRect after = RectIn(walk[i], &window);
        const bool lowerLine = after.top() >= before.center().y() && after.top() > before.top();
        const bool sameLineRight = after.top() < before.bottom() && after.bottom() > before.top() &&
                                   after.left() >= before.right();
        QVERIFY2(
            lowerLine || sameLineRight,
            qPrintable(QStringLiteral("%1 %2 before %3 %4")
                           .arg(walk[i - 1]->objectName())
                           .arg(QString::number(before.x()) + u',' + QString::number(before.y()))
                           .arg(walk[i]->objectName())
                           .arg(QString::number(after.x()) + u',' + QString::number(after.y()))));
    }
    // The sheet row is visited between the block fields and the style.
    const auto at = [&](QWidget* widget) { return walk.indexOf(widget); };
    QVERIFY(at(window.Panel_Tool->Edit_Rows) < at(window.Panel_Tool->ComboBox_Sheet));
    QVERIFY(at(window.Panel_Tool->ComboBox_Sheet) < at(window.Panel_Tool->ComboBox_TxmType));

    QVERIFY(window.PreviewBox_Txm->PageCount() > 1);
    QCOMPARE(window.PreviewBox_Txm->CurrentPage(), 1);
    QTest::keyClick(window.PreviewBox_Txm, Qt::Key_PageDown);
    QCOMPARE(window.PreviewBox_Txm->CurrentPage(), 2);
}

void WindowLookTest::TabInTheListMovesOnAndCtrlTabTypesATab() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPlainTextEdit& list = *window.ListBox_Txm;
    list.setFocus();
    QVERIFY(QTest::qWaitFor([&] { return list.hasFocus(); }));
    QTest::keyClicks(&list, QStringLiteral("SHELF1"));
    QTest::keyClick(&list, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClicks(&list, QStringLiteral("3"));
    QCOMPARE(list.toPlainText(), QStringLiteral("SHELF1\t3"));
    QTest::keyClick(&list, Qt::Key_Tab);
    QCOMPARE(list.toPlainText(), QStringLiteral("SHELF1\t3"));
    QVERIFY(!list.hasFocus());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(window.PreviewBox_Txm));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(list.hasFocus());
}

void WindowLookTest::NumberFieldsShowOnlyTheirDigits() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TGeneratorPanel& generator = *fixture.Window->Generator;
    for (const auto& [field, digits] : {std::pair{generator.MaskEdit_Start, QStringLiteral("2")},
                                        {generator.MaskEdit_Stop, QStringLiteral("")},
                                        {generator.MaskEdit_Sl, QStringLiteral("100")}}) {
        field->setText(digits);
        QCOMPARE(field->displayText().trimmed(), digits);
        QVERIFY2(!field->displayText().contains(u'_'), qPrintable(field->displayText()));
        QCOMPARE(MaskedText(field).trimmed(), digits);
    }
    // A gap between two digits still reads as no number.
    generator.MaskEdit_Sl->setText(QStringLiteral("1"));
    generator.MaskEdit_Sl->setCursorPosition(2);
    QTest::keyClicks(generator.MaskEdit_Sl, QStringLiteral("5"));
    QCOMPARE(MaskedText(generator.MaskEdit_Sl).trimmed(), QStringLiteral("1 5"));
}

// An EAN-13 with a wrong check digit fails; its block is framed in red on
// the preview, the frame no larger and no smaller than the block. The
// symbol with its quiet zones is wider than the block.
void WindowLookTest::FramesAreTheSizeOfTheirBlocks() {
    TWindowFixture fixture;
    fixture.WriteFile("APP.INI",
                      "[Txm]\r\nType=14\r\nW=200\r\nH=300\r\nW1=100\r\nH1=100\r\nModule=2\r\n"
                      "Height=150\r\nCols=1\r\nRows=1\r\n[Setup]\r\nShowGrid=0\r\n");
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.showNormal();
    window.resize(1000, 900);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.ListBox_Txm->setPlainText(QStringLiteral("4006381333932"));
    window.Action_Refresh->trigger();
    const QImage shown = window.PreviewBox_Txm->viewport()->grab().toImage();

    QRect page;
    QRect red;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor colour = shown.pixelColor(x, y);
            if (colour == Qt::white) page |= QRect(x, y, 1, 1);
            if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                red |= QRect(x, y, 1, 1);
        }
    QVERIFY(!red.isEmpty());
    // The no-printer page is 1000 by 1500 dots; the block stands 100 dots in
    // from the left and the top, 200 wide and 300 high.
    const double scale = page.width() / 1000.0;
    const QRectF block(page.left() + 100 * scale, page.top() + 100 * scale, 200 * scale,
                       300 * scale);
    const QString where = QStringLiteral("frame %1,%2 %3x%4, block %5,%6 %7x%8")
                              .arg(red.x())
                              .arg(red.y())
                              .arg(red.width())
                              .arg(red.height())
                              .arg(block.x())
                              .arg(block.y())
                              .arg(block.width())
                              .arg(block.height());
    QVERIFY2(std::abs(red.left() - block.left()) <= 1.5 &&
                 std::abs(red.right() + 1 - block.right()) <= 1.5 &&
                 std::abs(red.top() - block.top()) <= 1.5 &&
                 std::abs(red.bottom() + 1 - block.bottom()) <= 1.5,
             qPrintable(where));
}

void WindowLookTest::SheetNamesShowFractionsAsDecimals_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole and half") << "Letter 4×20 1¾×½ in"
                                    << "Letter 4×20 1.75×0.5 in";
    QTest::newRow("two halves") << "Letter 1×2 8½×5½ in"
                                << "Letter 1×2 8.5×5.5 in";
    QTest::newRow("eighths") << "Letter 3×10 2⅝×1 in"
                             << "Letter 3×10 2.625×1 in";
    QTest::newRow("thirds") << "Letter 2×7 4×1⅓ in"
                            << "Letter 2×7 4×1.33 in";
    QTest::newRow("no fraction") << "A4 2×7 99.1×38.1 mm"
                                 << "A4 2×7 99.1×38.1 mm";
}

// The sheet box shows the decimal spelling; the layout keeps the stored name
// both ways.
void WindowLookTest::SheetNamesShowFractionsAsDecimals() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(ShownSheetName(stored.toStdString()), shown);

    TLayoutPanel panel;
    TTxm txm;
    txm.Sheet = stored.toStdString();
    panel.SettingsToFields(txm);
    // The entry goes on with the label's size and the labels per sheet.
    QVERIFY2(panel.ComboBox_Sheet->currentText().startsWith(shown + u'　'),
             qPrintable(panel.ComboBox_Sheet->currentText()));
    TTxm back;
    panel.FieldsToSettings(back);
    QCOMPARE(QString::fromStdString(back.Sheet), stored);
    for (int item = 0; item < panel.ComboBox_Sheet->count(); ++item)
        for (const QChar character : panel.ComboBox_Sheet->itemText(item))
            QVERIFY2(character.category() != QChar::Number_Other,
                     qPrintable(panel.ComboBox_Sheet->itemText(item)));
}

void WindowLookTest::ControlsStayWholeAtEverySize_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << QSize(809, 554);
    // The window refuses to become smaller than what its panels hold.
    QTest::newRow("smallest") << QSize(1, 1);
}

void WindowLookTest::ControlsStayWholeAtEverySize() {
    QFETCH(QSize, size);
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    window.showNormal();
    window.resize(size);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    QVERIFY(window.width() >= std::min(size.width(), window.minimumSizeHint().width()));

    QWidget* barcodes = window.Panel_Txms;
    const QList<QWidget*> controls = VisibleControls(barcodes);
    QVERIFY(controls.contains(static_cast<QWidget*>(window.Generator->Button3)));
    QVERIFY(controls.contains(static_cast<QWidget*>(window.ListBox_Txm)));
    for (int a = 0; a < controls.size(); ++a) {
        const QRect first = RectIn(controls[a], barcodes);
        QVERIFY2(!first.isEmpty(), qPrintable(controls[a]->objectName()));
        for (int b = a + 1; b < controls.size(); ++b) {
            if (controls[a]->isAncestorOf(controls[b]) || controls[b]->isAncestorOf(controls[a]))
                continue;
            QVERIFY2(
                !first.intersects(RectIn(controls[b], barcodes)),
                qPrintable(
                    QStringLiteral("%1 (%2) overlaps %3 (%4)")
                        .arg(controls[a]->objectName(), controls[a]->metaObject()->className(),
                             controls[b]->objectName(), controls[b]->metaObject()->className())));
        }
    }
    // The list keeps room for a few lines.
    QVERIFY(window.ListBox_Txm->height() >= 3 * window.ListBox_Txm->fontMetrics().lineSpacing());

    // Every button and field lies whole inside its panel and the panel
    // inside the window.
    const QRect inside = window.rect();
    for (QWidget* panel : {static_cast<QWidget*>(window.Panel_Txms),
                           static_cast<QWidget*>(window.Panel_Tool->GroupBox1),
                           static_cast<QWidget*>(window.Panel_Tool->GroupBox2)}) {
        QVERIFY2(inside.contains(RectIn(panel, &window)), qPrintable(panel->objectName()));
        for (QWidget* control : VisibleControls(panel))
            QVERIFY2(panel->rect().contains(RectIn(control, panel)),
                     qPrintable(panel->objectName() + u'/' + control->objectName() + u' ' +
                                control->metaObject()->className()));
    }
}

void WindowLookTest::CheckedViewCommandsShowACheckMark() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QMenu* view = nullptr;
    for (QAction* entry : window.menuBar()->actions())
        if (entry->text() == QStringLiteral("查看(&V)")) view = entry->menu();
    QVERIFY(view);
    const QList<QAction*> toggles = {window.Action_Grid, window.Action_Txms,
                                     window.Action_SetupBar};
    for (QAction* toggle : toggles) QVERIFY(toggle->isChecked());
    window.Action_Txms->setChecked(false);

    CheckIndicatorSpy spy;
    spy.setParent(view);
    view->setStyle(&spy);
    view->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(view));
    spy.Checked.clear();
    view->grab();

    // One check mark for each checked command, each on its own item; the
    // item left unchecked has none.
    QCOMPARE(spy.Checked.size(), 2);
    for (QAction* toggle : {window.Action_Grid, window.Action_SetupBar}) {
        const QRect item = view->actionGeometry(toggle);
        QVERIFY(std::any_of(spy.Checked.begin(), spy.Checked.end(),
                            [&](const QRect& mark) { return item.contains(mark); }));
    }
    QVERIFY(spy.FramedCheckedIcons.isEmpty());
    // The tool bar keeps the icons.
    QVERIFY(!window.Action_Grid->icon().isNull());
    view->close();
    view->setStyle(nullptr);
}

void WindowLookTest::FontListNamesEachFamilyOnce() {
    TWindowFixture fixture;
    QVERIFY(fixture.Start());
    const QComboBox& fonts = *fixture.Window->Panel_Tool->ComboBox_FontName;
    QVERIFY(fonts.count() > 0);
    QStringList seen;
    for (int i = 0; i < fonts.count(); ++i) {
        const QString family = fonts.itemText(i);
        QVERIFY2(family == FamilyWithoutFoundry(family), qPrintable(family));
        QVERIFY2(!seen.contains(family, Qt::CaseInsensitive), qPrintable(family));
        // No generic alias that stands for another family.
        QCOMPARE(DrawnFontFamily(family), family);
        if (!seen.isEmpty()) QVERIFY(QString::localeAwareCompare(seen.last(), family) <= 0);
        seen << family;
    }
    // Every family the font database knows is offered under its plain name.
    for (const QString& listed : QFontDatabase::families()) {
        const QString family = FamilyWithoutFoundry(listed);
        if (DrawnFontFamily(family) == family) QVERIFY2(seen.contains(family), qPrintable(family));
    }
}

void WindowLookTest::StoredFontNameShowsTheFamilyDrawnAndIsKept_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Families with a foundry in their listed name, such as "Nimbus Sans [urw]".
    QString withFoundry;
    for (const QString& listed : QFontDatabase::families())
        if (listed != FamilyWithoutFoundry(listed)) withFoundry = listed;
    if (!withFoundry.isEmpty())
        QTest::newRow("another foundry's spelling")
            << FamilyWithoutFoundry(withFoundry) + QStringLiteral(" [XYZ ]")
            << FamilyWithoutFoundry(withFoundry);
    QTest::newRow("not installed")
        << "No Such Typeface 4711" << DrawnFontFamily(QStringLiteral("No Such Typeface 4711"));
    if (!QFontDatabase::families().contains(QStringLiteral("Arial")))
        QTest::newRow("Arial") << "Arial" << DrawnFontFamily(QStringLiteral("Arial"));
}

void WindowLookTest::StoredFontNameShowsTheFamilyDrawnAndIsKept() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QVERIFY(!shown.isEmpty());
    TWindowFixture fixture;
    fixture.WriteFile("APP.INI", "[TextFont]\r\nName=" + stored.toUtf8() + "\r\n");
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QCOMPARE(window.Panel_Tool->ComboBox_FontName->currentText(), shown);
    window.Action_Refresh->trigger();
    QCOMPARE(QString::fromStdString(window.Txm().FontName), stored);
    window.close();
    QVERIFY(fixture.ReadFile("APP.INI").contains("Name=" + stored.toUtf8()));
}

void WindowLookTest::PickingAnotherFontReplacesTheStoredName() {
    TWindowFixture fixture;
    fixture.WriteFile("APP.INI", "[TextFont]\r\nName=No Such Typeface 4711\r\n");
    QVERIFY(fixture.Start());
    TWin_Kelvane& window = *fixture.Window;
    QComboBox& fonts = *window.Panel_Tool->ComboBox_FontName;
    QVERIFY(fonts.count() > 1);
    const int other = fonts.currentIndex() == 0 ? 1 : 0;
    fonts.setCurrentIndex(other);
    emit fonts.activated(other);
    window.Action_Refresh->trigger();
    QCOMPARE(QString::fromStdString(window.Txm().FontName), fonts.itemText(other));
}

void WindowLookTest::ErrorBoxIsAsWideAsItsCaption() {
    const std::unique_ptr<QMessageBox> box = NewErrorBox(nullptr, QStringLiteral("x"));
    QCOMPARE(box->windowTitle(), ApplicationTitle);
    QCOMPARE(box->text(), QStringLiteral("x."));
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int caption = QFontMetrics(titleFont).horizontalAdvance(ApplicationTitle);
    QVERIFY2(box->width() >= ErrorBoxCaptionRoom() && ErrorBoxCaptionRoom() > caption,
             qPrintable(QStringLiteral("%1 < %2").arg(box->width()).arg(ErrorBoxCaptionRoom())));
    box->close();
}

// In Chinese, as the user sees it: type names such as "纯文本文档" and dates
// such as "2026/12/16 06:03" are wider than the English samples Qt sizes
// its columns for.
void WindowLookTest::FileDialogShowsItsColumnsWhole() {
    QTranslator qtTexts;
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    if (qtTexts.load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    QTemporaryDir folder;
    for (const char* name : {"条码清单.txt", "a.TXM"}) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ABC0099X\r\n");
    }

    QFileDialog dialog(nullptr, QString(), folder.path(),
                       QStringLiteral("文本文件(*.TXT);;所有文件(*.*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    ShowFileDialogColumnsWhole(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view);
    QVERIFY(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) >= 1; }));
    QTest::qWait(100);

    const QHeaderView& header = *view->header();
    int right = 0;
    for (int column = 1; column < header.count(); ++column) {
        if (header.isSectionHidden(column)) continue;
        const int width = header.sectionSize(column);
        QVERIFY2(width >= header.sectionSizeHint(column), qPrintable(QString::number(column)));
        QVERIFY2(width >= static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column),
                 qPrintable(QString::number(column)));
        right = std::max(right, header.sectionViewportPosition(column) + width);
    }
    QVERIFY2(right <= view->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(right).arg(view->viewport()->width())));
    dialog.close();
    QCoreApplication::removeTranslator(&qtTexts);
    QLocale::setDefault(QLocale::c());
}

// The table panel with its caption lines, shown for a table and for a plain
// list at the window's smallest size: every text and drop-down whole, no
// control over another, all inside the panel.
void WindowLookTest::TablePanelStaysWholeInBothLanguages() {
    for (const QLocale& locale : {Chinese, English}) {
        const TProgramTranslators translators(locale);
        for (const char* list : {"shelf.csv", "codes.txt"}) {
            TWindowFixture fixture;
            QVERIFY(fixture.Start());
            TWin_Kelvane& window = *fixture.Window;
            fixture.WriteFile(QString::fromLatin1(list),
                              "Sku,Description of the goods,Qty\nA-1,Bolt,3\n");
            fixture.Dialogs.FileAnswers = {fixture.Path(QString::fromLatin1(list))};
            window.Action_In->trigger();
            if (!window.Dock_Table->isVisible()) window.Action_Captions->trigger();
            QVERIFY(ShowAtLeastSize(window));
            VerifyWhole(window);
            if (QTest::currentTestFailed()) return;

            TTablePanel& panel = *window.TablePanel;
            QVERIFY(panel.isVisible());
            QCOMPARE(panel.Table->isVisible(), QByteArray(list).endsWith(".csv"));
            QList<QWidget*> controls;
            for (QWidget* control : VisibleControls(&panel))
                if (!panel.Table->isAncestorOf(control)) controls << control;
            for (QSpinBox* size : panel.findChildren<QSpinBox*>()) controls << size;
            if (panel.Table->isVisible()) controls << panel.Table;
            QCOMPARE(panel.findChildren<QSpinBox*>().size(), int(CaptionLineCount));
            const QString where = locale.name() + u' ' + QString::fromLatin1(list) + u' ';
            for (int a = 0; a < controls.size(); ++a) {
                QWidget* control = controls[a];
                const QRect rect = RectIn(control, &panel);
                QVERIFY2(panel.rect().contains(rect), qPrintable(where + control->objectName()));
                if (auto* box = qobject_cast<QComboBox*>(control))
                    QVERIFY2(box->width() >= box->sizeHint().width(),
                             qPrintable(where + box->objectName()));
                if (qobject_cast<QSpinBox*>(control))
                    QVERIFY2(control->width() >= control->minimumSizeHint().width(),
                             qPrintable(where + control->objectName()));
                for (int b = a + 1; b < controls.size(); ++b)
                    QVERIFY2(control->isAncestorOf(controls[b]) ||
                                 controls[b]->isAncestorOf(control) ||
                                 !rect.intersects(RectIn(controls[b], &panel)),
                             qPrintable(where + control->objectName() + u'/' +
                                        controls[b]->objectName()));
            }
        }
    }
}

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], SmallestWidthSwitch) == 0) return PrintSmallestWidth();
    QTEST_SET_MAIN_SOURCE_PATH
    WindowLookTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "WindowLookTest.moc"
