/*
 * Builds the main window once, in its constructor: the commands, the menus and tool bar that share
 * them, the panels around the list and the preview, and the status bar. Controls are joined to
 * their work by signals, so after construction the control flow starts from a click, a key or a
 * finished count. Menu and tool bar commands, the generator's buttons and the symbol proposals run
 * through Guarded, which turns an exception into an error box. The build order matters, because
 * later steps use pointers that earlier ones set.
 */
#include "app/window/W_Kelvane.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "app/window/Dialogs.h"
#include "app/window/GeneratorPanel.h"
#include "app/window/LayoutPanel.h"
#include "app/window/ListCountPanel.h"
#include "app/window/PreviewBox.h"
#include "layout/Compose.h"
#include "translations/MessageText.h"

namespace {

// The title from construction until other code sets another, as clearing the list does.
const QString DesignCaption = QStringLiteral("Tarrowby V1.0");
// Least widths in pixels, indexed like StatusPanel. The first is only a floor, raised when the
// greeting needs more; the last panel also takes the spare width.
constexpr int StatusPanelWidths[5] = {120, 70, 100, 300, 100};

}  // namespace

// Dialogs is kept as a reference, so the object passed in must outlive the window.
TWin_Kelvane::TWin_Kelvane(TDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), Dialogs(dialogs), Barcode1(NewPageBarcode()) {
    // Registers the compiled-in icons, which a static library would not do by itself. It must come
    // before createActions: NewAction looks for each icon file and silently goes without when it
    // finds none.
    Q_INIT_RESOURCE(icons);
    setObjectName(QStringLiteral("Win_Kelvane"));
    setWindowTitle(DesignCaption);
    QFont windowFont(QStringLiteral("Arial"));
    // A size in pixels, not points, so the text does not grow with the screen's logical
    // resolution. The font is set before any child is made, because the tool bar's and the list's
    // minimum sizes are measured from it.
    windowFont.setPixelSize(12);
    setFont(windowFont);
    resize(809, 554);
    // The action pointers have no initial value, so this must run before the menus and the tool
    // bar take them.
    createActions();
    createMenus();
    createToolBar();
    createPanels();
    createStatusBar();
    WatchForStaleness();
}

// One name serves twice, as the object name and as the icon's file name, so renaming a command
// means renaming its icon too. The captions arrive untranslated and are translated here, once: a
// translator installed later does not change them. Without a hint or a button caption, Qt derives
// the tool tip or the button text from the menu caption.
QAction* TWin_Kelvane::NewAction(const char* name, const char* caption, const char* hint,
                                 const char* buttonCaption, void (TWin_Kelvane::*handler)()) {
    auto* action = new QAction(tr(caption), this);
    action->setObjectName(QString::fromUtf8(name));
    if (hint) action->setToolTip(tr(hint));
    if (buttonCaption) action->setIconText(tr(buttonCaption));
    // For example, Action_Print looks for :/icons/Action_Print.svg.
    const QString iconFile = QStringLiteral(":/icons/%1.svg").arg(QString::fromUtf8(name));
    if (QFileInfo::exists(iconFile)) action->setIcon(QIcon(iconFile));
    // The signal is triggered, not toggled: setting a check mark from code does not run the
    // handler, while on a user's click isChecked already gives the new state. The outer lambda
    // copies the handler because the parameter is gone by then; the inner one may capture by
    // reference because Guarded runs it at once.
    connect(action, &QAction::triggered, this,
            [this, handler] { Guarded([&] { (this->*handler)(); }); });
    return action;
}

// QT_TR_NOOP only marks the words for the translation tools; NewAction does the translating. The
// letter after each ampersand is the menu's access key. Commands given no button caption are those
// that stand in the menus alone.
void TWin_Kelvane::createActions() {
    Action_In = NewAction("Action_In", QT_TR_NOOP("导入文本(&I)"), QT_TR_NOOP("导入文本"),
                          QT_TR_NOOP("导入"), &TWin_Kelvane::Action_InExecute);
    Action_Out = NewAction("Action_Out", QT_TR_NOOP("导出文本(&O)"), QT_TR_NOOP("导出文本"),
                           QT_TR_NOOP("导出"), &TWin_Kelvane::Action_OutExecute);
    Action_Clear = NewAction("Action_Clear", QT_TR_NOOP("清除内容(&C)"), QT_TR_NOOP("清除内容"),
                             QT_TR_NOOP("清除"), &TWin_Kelvane::Action_ClearExecute);
    Action_Refresh = NewAction("Action_Refresh", QT_TR_NOOP("刷新(&R)"), QT_TR_NOOP("刷新"),
                               QT_TR_NOOP("刷新"), &TWin_Kelvane::Action_RefreshExecute);
    Action_Verify = NewAction("Action_Verify", QT_TR_NOOP("校验(&Y)"), QT_TR_NOOP("校验"),
                              QT_TR_NOOP("校验"), &TWin_Kelvane::Action_VerifyExecute);
    // Shown in the status bar while the pointer is on the command. NewAction has no parameter for
    // it, so it is translated here.
    Action_Verify->setStatusTip(tr("读出每一个条码，确认打印后都能识读"));
    Action_Print = NewAction("Action_Print", QT_TR_NOOP("打印(&P)"), QT_TR_NOOP("打印"),
                             QT_TR_NOOP("打印"), &TWin_Kelvane::Action_PrintExecute);
    Action_Print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    Action_PrintSetup =
        NewAction("Action_PrintSetup", QT_TR_NOOP("打印设置(&S)"), QT_TR_NOOP("打印设置"), nullptr,
                  &TWin_Kelvane::Action_PrintSetupExecute);
    Action_Calibrate =
        NewAction("Action_Calibrate", QT_TR_NOOP("打印机校准(&J)"), QT_TR_NOOP("打印机校准"),
                  nullptr, &TWin_Kelvane::Action_CalibrateExecute);
    Action_PageUp = NewAction("Action_PageUp", QT_TR_NOOP("上一页(&U)"), QT_TR_NOOP("上一页"),
                              QT_TR_NOOP("上一页"), &TWin_Kelvane::Action_PageUpExecute);
    Action_PageUp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    Action_PageDown = NewAction("Action_PageDown", QT_TR_NOOP("下一页(&D)"), QT_TR_NOOP("下一页"),
                                QT_TR_NOOP("下一页"), &TWin_Kelvane::Action_PageDownExecute);
    Action_PageDown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    Action_Grid = NewAction("Action_Grid", QT_TR_NOOP("网格(&G)"), QT_TR_NOOP("网格"),
                            QT_TR_NOOP("网格"), &TWin_Kelvane::Action_GridExecute);
    // Checkable, so each click flips the state before the handler refreshes the pages.
    Action_Grid->setCheckable(true);
    Action_SetupBar =
        NewAction("Action_SetupBar", QT_TR_NOOP("排版工具条"), QT_TR_NOOP("排版工具条"),
                  QT_TR_NOOP("排版"), &TWin_Kelvane::Action_SetupBarExecute);
    Action_SetupBar->setCheckable(true);
    Action_SaveSetup =
        NewAction("Action_SaveSetup", QT_TR_NOOP("保存排版设置(&V)"), QT_TR_NOOP("保存排版设置"),
                  nullptr, &TWin_Kelvane::Action_SaveSetupExecute);
    Action_LoadSetup =
        NewAction("Action_LoadSetup", QT_TR_NOOP("载入排版设置(&L)"), QT_TR_NOOP("载入排版设置"),
                  nullptr, &TWin_Kelvane::Action_LoadSetupExecute);
    Action_SaveSheet = NewAction("Action_SaveSheet", QT_TR_NOOP("另存为标签纸(&H)..."),
                                 QT_TR_NOOP("把当前的打印区块保存为自己的标签纸"), nullptr,
                                 &TWin_Kelvane::Action_SaveSheetExecute);
    Action_Quit = NewAction("Action_Quit", QT_TR_NOOP("退出(&Q)"), QT_TR_NOOP("退出"),
                            QT_TR_NOOP("退出"), &TWin_Kelvane::Action_QuitExecute);
    // The handler calls close, so quitting this way passes through closeEvent like closing the
    // window does.
    Action_Quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    Action_About = NewAction("Action_About", QT_TR_NOOP("关于(&A)..."), QT_TR_NOOP("关于"),
                             QT_TR_NOOP("关于"), &TWin_Kelvane::Action_AboutExecute);
    // The command has no hint of its own; menus show none, so the hint of
    // its tool button can live on the command.
    Action_Txms =
        NewAction("Action_Txms", QT_TR_NOOP("条形码"), QT_TR_NOOP("显示/隐藏条形码存储区"),
                  QT_TR_NOOP("条形码"), &TWin_Kelvane::Action_TxmsExecute);
    Action_Txms->setCheckable(true);
    Action_Help =
        NewAction("Action_Help", QT_TR_NOOP("如何使用"), QT_TR_NOOP("教您如何才能更好的使用本软件"),
                  QT_TR_NOOP("如何使用"), &TWin_Kelvane::Action_HelpExecute);
}

// The menus hold the same action objects as the tool bar, so a change of state, such as clearing
// the list disabling the page commands, shows in both places.
void TWin_Kelvane::createMenus() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = menuBar()->addMenu(tr("文件(&F)"));
    file->addActions({Action_In, Action_Out});
    file->addSeparator();
    file->addActions({Action_Print, Action_PrintSetup, Action_Calibrate});
    file->addSeparator();
    file->addActions({Action_SaveSetup, Action_LoadSetup, Action_SaveSheet});
    file->addSeparator();
    file->addAction(Action_Quit);

    QMenu* view = Menu_View = menuBar()->addMenu(tr("查看(&V)"));
    view->addActions({Action_Refresh, Action_Verify, Action_PageUp, Action_PageDown});
    view->addSeparator();
    view->addAction(Action_Grid);
    view->addSeparator();
    view->addActions({Action_Txms, Action_SetupBar});
    // A style draws a checked item that has an icon as a framed icon, with no
    // check mark; in the menu these three show the check mark instead (the
    // tool bar keeps their icons, pressed while checked).
    for (QAction* toggle : {Action_Grid, Action_Txms, Action_SetupBar})
        toggle->setIconVisibleInMenu(false);

    menuBar()->addMenu(tr("编辑(&E)"))->addAction(Action_Clear);
    menuBar()->addMenu(tr("帮助(&H)"))->addActions({Action_Help, Action_About});
}

// The minimum width set at the end comes from the size hint, which counts just the buttons added
// by then. A new button belongs above that step, or it may be hidden in a narrow window.
void TWin_Kelvane::createToolBar() {
    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    // The text under an icon is the action's short button caption, not its menu caption.
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setStyleSheet(QStringLiteral(
        "QToolBar { border-top: 1px solid palette(mid); border-bottom: 1px solid palette(mid); }"));
    ToolBar1->addActions({Action_In, Action_Out});
    ToolBar1->addSeparator();
    ToolBar1->addAction(Action_Clear);
    ToolBar1->addSeparator();
    ToolBar1->addAction(Action_Print);
    ToolBar1->addSeparator();
    ToolBar1->addActions({Action_Refresh, Action_Verify, Action_PageUp, Action_PageDown});
    ToolBar1->addSeparator();
    ToolBar1->addActions({Action_Grid, Action_Txms, Action_SetupBar});
    ToolBar1->addSeparator();
    ToolBar1->addActions({Action_Help, Action_About});
    ToolBar1->addSeparator();
    ToolBar1->addAction(Action_Quit);
    // The window is never narrower than the bar: no command hides behind
    // the bar's extension button.
    ToolBar1->setMinimumWidth(ToolBar1->sizeHint().width());
}

// The widgets are made without a parent; the layouts and setCentralWidget take ownership of them,
// so one that is left out of both would have no owner. The list comes before the count and the
// generator, which are both given it.
void TWin_Kelvane::createPanels() {
    Panel_Tool = new TLayoutPanel;
    connect(Panel_Tool, &TLayoutPanel::UnitConversionRequested, this,
            &TWin_Kelvane::UnitConversion);
    connect(Panel_Tool, &TLayoutPanel::SheetPaperChosen, this, &TWin_Kelvane::UseSheetPaper);
    // The outlines are drawn first and outside the guard, so they stay when the symbol proposal
    // fails and shows its error.
    connect(Panel_Tool, &TLayoutPanel::SheetChosen, this, [this] {
        ShowSheetOutlines();
        Guarded([this] { ProposeSheetSymbol(); });
    });

    ListBox_Txm = new QPlainTextEdit;
    ListBox_Txm->setObjectName(QStringLiteral("ListBox_Txm"));
    ListBox_Txm->setToolTip(tr("待打印的条形码"));
    // A scroll bar that is always there keeps the text width the same when the list outgrows its
    // box.
    ListBox_Txm->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The count panel knows the text but not the layout, so the window does the counting for it
    // through this callback.
    Label_ListCount = new TListCountPanel(
        ListBox_Txm, [this](std::string_view text) { return CountListText(text); });
    // The quantity option changes what the same lines print, so it calls for a new count though
    // the text has not changed.
    connect(Panel_Tool->CheckBox_Quantity, &QCheckBox::toggled, Label_ListCount,
            &TListCountPanel::ScheduleCount);
    // The list is read again once a burst of keys is over, as it is counted;
    // a layout being loaded sets the symbology too, but only the user's
    // choice is a new one.
    connect(Label_ListCount, &TListCountPanel::ListCounted, this,
            [this] { Guarded([this] { RenewProposedSymbol(); }); });
    // Unlike currentIndexChanged, activated is not emitted by setCurrentIndex. It does come when
    // the user picks the current entry again.
    connect(Panel_Tool->ComboBox_TxmType, &QComboBox::activated, this,
            [this] { Guarded([this] { RenewProposedSymbol(); }); });
    Generator = new TGeneratorPanel(ListBox_Txm);
    connect(Generator->Button3, &QPushButton::clicked, this,
            [this] { Guarded([this] { Generator->Button3Click(); }); });
    connect(Generator->Button4, &QPushButton::clicked, this,
            [this] { Guarded([this] { Generator->Button4Click(); }); });

    // One holder for generator, list and count, so that Action_Txms shows or hides all three
    // together.
    Panel_Txms = new QWidget;
    Panel_Txms->setObjectName(QStringLiteral("Panel_Txms"));
    // As wide as the generator's words need, never narrower than designed;
    // the list takes the width it is given.
    Panel_Txms->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    ListBox_Txm->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto* barcodes = new QVBoxLayout(Panel_Txms);
    barcodes->setContentsMargins(0, 0, 0, 0);
    barcodes->setSpacing(0);
    barcodes->addWidget(Generator);
    barcodes->addWidget(ListBox_Txm);
    barcodes->addWidget(Label_ListCount);

    PreviewBox_Txm = new TPreviewBox(Document);
    // Pop-up hints are off for the preview; the hint is kept for "what's this".
    PreviewBox_Txm->setWhatsThis(tr("修改排版设置和更改条码内容后请刷新"));
    connect(PreviewBox_Txm, &TPreviewBox::PrinterPreviewChanged, this,
            &TWin_Kelvane::PreviewBox_TxmPrinterPreviewChanged);
    // The preview's request carries a page step, handled by the same GoToPage that the page
    // commands call with -1 and +1.
    connect(PreviewBox_Txm, &TPreviewBox::PageTurnRequested, this, &TWin_Kelvane::GoToPage);

    auto* lower = new QHBoxLayout;
    lower->setContentsMargins(0, 0, 0, 0);
    lower->setSpacing(0);
    lower->addWidget(Panel_Txms);
    // The stretch of 1 gives the preview all width that Panel_Txms does not need.
    lower->addWidget(PreviewBox_Txm, 1);

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel_Tool);
    // The lower row takes the spare height, and also that of Panel_Tool when it is hidden.
    column->addLayout(lower, 1);
    setCentralWidget(central);
    createTableDock();
    // In a short window the list gives way down to three lines of the
    // window's font, so that the window keeps its design size with the
    // generator whole above it.
    ListBox_Txm->setMinimumHeight(3 * ListBox_Txm->fontMetrics().lineSpacing() +
                                  2 * ListBox_Txm->frameWidth());

    // Tab walks the screen from top to bottom: the generator above the list,
    // then the list, then the preview. In the list Tab moves on as well;
    // Ctrl+Tab types the tab that separates a code from its quantity.
    ListBox_Txm->setTabChangesFocus(true);
    auto* typeTab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), ListBox_Txm);
    // Limits the shortcut to the time the list itself has the focus; elsewhere Ctrl+Tab keeps its
    // usual meaning.
    typeTab->setContext(Qt::WidgetShortcut);
    // The tab goes in as if typed: it replaces a selection and can be undone.
    connect(typeTab, &QShortcut::activated, ListBox_Txm,
            [this] { ListBox_Txm->insertPlainText(QStringLiteral("\t")); });
    // Both widgets of a pair must already be in the same window, so this waits until the layouts
    // are in place. The pairs are chained in walking order, each starting where the one before
    // ended.
    setTabOrder(Generator->Button4, ListBox_Txm);
    setTabOrder(ListBox_Txm, PreviewBox_Txm);
}

void TWin_Kelvane::createStatusBar() {
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->setSizeGripEnabled(false);
    for (int panel = 0; panel < 5; ++panel) {
        StatusPanel[panel] = new QLabel;
        StatusPanel[panel]->setObjectName(QStringLiteral("StatusPanel%1").arg(panel));
        StatusPanel[panel]->setMinimumWidth(StatusPanelWidths[panel]);
        // Widgets added this way are covered while a temporary message shows, such as the status
        // tip of Action_Verify.
        statusBar()->addWidget(StatusPanel[panel], panel == 4 ? 1 : 0);
    }
    // The text is set before its width is measured: a greeting 150 pixels wide raises the minimum
    // from 120 to 150, one of 90 leaves it at 120.
    StatusPanel[0]->setText(tr("请先阅读帮助！^_^"));
    // The greeting is never cut, in whatever language it is.
    StatusPanel[0]->setMinimumWidth(
        std::max(StatusPanelWidths[0], StatusPanel[0]->sizeHint().width()));
}

// Runs the command at once and returns when it is done. Only exceptions derived from
// std::exception are caught, and nothing is rolled back: what the command did before the error
// stays, and its remaining steps are skipped. Calls may be nested, as with UnitConversion, which
// guards itself; the innermost one shows the error, so it appears once.
void TWin_Kelvane::Guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        Dialogs.ShowError(this, ErrorText(error));
    }
}
