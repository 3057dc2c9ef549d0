#include "app/window/LayoutPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <stdexcept>

#include "app/window/FontFamilies.h"
#include "app/window/LayoutFieldValidator.h"
#include "layout/ChosenSheet.h"
#include "layout/LayoutBounds.h"
#include "layout/PageGrid.h"
#include "text/IntegerText.h"

namespace {

constexpr int NumberWidth = 33;
constexpr int CountWidth = 25;
constexpr int DecorationWidth = 65;
// The tints mark the fields whose Enter key converts units.
const QColor WidthTint(0xE3, 0xF2, 0xEF);
const QColor HeightTint(0xFF, 0xE8, 0xE6);

void IntToField(QLineEdit* field, std::int32_t value) {
    field->setText(QString::number(value));
}

// Unreadable text counts as 0, but a number too large for a field is what
// the user meant and must not silently become 0.
std::int32_t FieldValue(const QLineEdit* field) {
    const std::string text = field->text().toStdString();
    if (IsOutOfRangeInteger(text)) {
        throw std::runtime_error(
            QCoreApplication::translate("TLayoutPanel", "%1：'%2' 超出了可以输入的范围")
                .arg(field->toolTip(), field->text())
                .toStdString());
    }
    return FieldToInt(text);
}

}  // namespace

TLayoutPanel::TLayoutPanel(QWidget* parent)
    : QWidget(parent),
      GroupBox1(new QGroupBox(tr("打印区块"), this)),
      GroupBox2(new QGroupBox(tr("条码样式"), this)) {
    setObjectName(QStringLiteral("Panel_Tool"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));

    auto* blockRows = new QVBoxLayout(GroupBox1);
    auto* blockRow = new QHBoxLayout;
    blockRows->addLayout(blockRow);
    Edit_TxmW = AddEdit(blockRow, "Edit_TxmW", QT_TR_NOOP("宽:"), QT_TR_NOOP("每个打印区块的宽度"),
                        NumberWidth, Tint::Width);
    Edit_TxmW1 = AddEdit(blockRow, "Edit_TxmW1", QT_TR_NOOP("宽边距:"), QT_TR_NOOP("水平页边距"),
                         NumberWidth, Tint::Width);
    Edit_TxmW2 = AddEdit(blockRow, "Edit_TxmW2", QT_TR_NOOP("宽间距:"),
                         QT_TR_NOOP("打印区块与区块之间的间隔"), NumberWidth, Tint::Width);
    Edit_Cols =
        AddEdit(blockRow, "Edit_Cols", QT_TR_NOOP("列数:"),
                QT_TR_NOOP("水平方向排放的区块个数, 0 为自动排放"), NumberWidth, Tint::None);
    Edit_TxmH = AddEdit(blockRow, "Edit_TxmH", QT_TR_NOOP("高:"), QT_TR_NOOP("打印区块的高度"),
                        NumberWidth, Tint::Height);
    Edit_TxmH1 = AddEdit(blockRow, "Edit_TxmH1", QT_TR_NOOP("高边距:"), QT_TR_NOOP("竖直页边距"),
                         NumberWidth, Tint::Height);
    Edit_TxmH2 = AddEdit(blockRow, "Edit_TxmH2", QT_TR_NOOP("高间距:"),
                         QT_TR_NOOP("打印区块与区块之间的竖直间隔"), NumberWidth, Tint::Height);
    Edit_Rows =
        AddEdit(blockRow, "Edit_Rows", QT_TR_NOOP("行数:"),
                QT_TR_NOOP("竖直方向每页排放的区块个数, 0 为自动排放"), NumberWidth, Tint::None);
    blockRow->addStretch();

    auto* styleRows = new QVBoxLayout(GroupBox2);
    auto* symbolRow = new QHBoxLayout;
    auto* textRow = new QHBoxLayout;
    styleRows->addLayout(symbolRow);
    styleRows->addLayout(textRow);
    ComboBox_TxmType =
        AddCombo(symbolRow, "ComboBox_TxmType", QT_TR_NOOP("类型:"), QT_TR_NOOP("选择条形码型号"));
    for (const char* caption : SymbologyList) ComboBox_TxmType->addItem(QString::fromUtf8(caption));
    ComboBox_TxmType->setMaxVisibleItems(static_cast<int>(SymbologyList.size()));
    Edit_TxmModul = AddEdit(symbolRow, "Edit_TxmModul", QT_TR_NOOP("模式:"),
                            QT_TR_NOOP("条形码的大小与规格"), NumberWidth, Tint::Width);
    Label_ModuleDrawn = new QLabel;
    Label_ModuleDrawn->setObjectName(QStringLiteral("Label_ModuleDrawn"));
    symbolRow->addWidget(Label_ModuleDrawn);
    connect(Edit_TxmModul, &QLineEdit::textChanged, this, &TLayoutPanel::ShowDrawnModule);
    ShowDrawnModule();
    Edit_TxmHeight = AddEdit(symbolRow, "Edit_TxmHeight", QT_TR_NOOP("高度:"),
                             QT_TR_NOOP("条形码竖直方向的高度"), NumberWidth, Tint::Height);
    for (QLineEdit* field : {Edit_TxmModul, Edit_TxmHeight})
        connect(field, &QLineEdit::textEdited, this, [this] { FSymbolOwn = true; });
    Edit_TxmSl = AddEdit(symbolRow, "Edit_TxmSl", QT_TR_NOOP("个数:"),
                         QT_TR_NOOP("同一区块内打印相同条码的个数"), CountWidth, Tint::None);
    ComboBox_QRLevel =
        AddCombo(symbolRow, "ComboBox_QRLevel", QT_TR_NOOP("纠错:"), QT_TR_NOOP("QR码的纠错等级"));
    ComboBox_QRLevel->addItems({"L", "M", "Q", "H"});
    ComboBox_DMShape = AddCombo(symbolRow, "ComboBox_DMShape", QT_TR_NOOP("形状:"),
                                QT_TR_NOOP("Data Matrix 的形状"));
    ComboBox_DMShape->addItems({tr("正方形"), tr("长方形")});
    connect(ComboBox_TxmType, &QComboBox::currentIndexChanged, this,
            &TLayoutPanel::EnableSymbolOptions);
    EnableSymbolOptions();
    symbolRow->addStretch();

    ComboBox_FontName = AddCombo(textRow, "ComboBox_FontName", QT_TR_NOOP("文本字体:"),
                                 QT_TR_NOOP("修饰符与条形号码的字体"));
    // A family the user picks replaces the stored name for good.
    connect(ComboBox_FontName, &QComboBox::activated, this, [this] { FStoredFontName.clear(); });
    Edit_FontSize = AddEdit(textRow, "Edit_FontSize", QT_TR_NOOP("尺寸:"), QT_TR_NOOP("字体的大小"),
                            NumberWidth, Tint::None);
    CheckBox_FontBold = new QCheckBox(tr("粗体"));
    CheckBox_FontBold->setObjectName(QStringLiteral("CheckBox_FontBold"));
    CheckBox_FontBold->setLayoutDirection(Qt::RightToLeft);
    textRow->addWidget(CheckBox_FontBold);
    Edit_LeftChar = AddEdit(textRow, "Edit_LeftChar", QT_TR_NOOP("左修饰符:"),
                            QT_TR_NOOP("条形号码左边的修饰字符"), DecorationWidth, Tint::None);
    Edit_RightChar = AddEdit(textRow, "Edit_RightChar", QT_TR_NOOP("右修饰符:"),
                             QT_TR_NOOP("条形号码右边的修饰字符"), DecorationWidth, Tint::None);
    textRow->addStretch();

    LimitFields();

    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(2, 0, 2, 0);
    panel->setSpacing(0);
    panel->addWidget(GroupBox1);
    panel->addWidget(GroupBox2);
    blockRows->addLayout(CreateSheetRow());
    // The sheet row stands below the block fields and above the style.
    setTabOrder(Edit_Rows, ComboBox_Sheet);
    setTabOrder(ComboBox_Sheet, Edit_Start);
    setTabOrder(Edit_Start, CheckBox_Quantity);
    setTabOrder(CheckBox_Quantity, ComboBox_TxmType);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TLayoutPanel::LimitFields() {
    const auto limit = [this](QLineEdit* field, std::int32_t least, std::int32_t most) {
        field->setValidator(new LayoutFieldValidator(least, most, field));
    };
    for (QLineEdit* length : {Edit_TxmW, Edit_TxmH, Edit_TxmHeight})
        limit(length, 1, MaxLayoutLength);
    for (QLineEdit* margin : {Edit_TxmW1, Edit_TxmW2, Edit_TxmH1, Edit_TxmH2})
        limit(margin, -MaxLayoutLength, MaxLayoutLength);
    limit(Edit_Rows, 0, MaxLayoutCount);
    limit(Edit_Cols, 0, MaxLayoutCount);
    limit(Edit_TxmSl, 1, MaxLayoutCount);
    limit(Edit_FontSize, 1, MaxFontSize);
    limit(Edit_TxmModul, MinBarcodeModule, MaxBarcodeModule);
}

void TLayoutPanel::SetDrawnModule(int module) {
    FDrawnModule = module;
    ShowDrawnModule();
}

void TLayoutPanel::ShowDrawnModule() {
    // The barcode keeps the module it had for one it does not take: say
    // which one the symbols will show.
    const std::optional<std::int32_t> typed = ParseInteger(Edit_TxmModul->text().toStdString());
    const std::int32_t value = typed.value_or(0);
    const bool taken = value >= MinBarcodeModule && value <= MaxBarcodeModule;
    Label_ModuleDrawn->setText(taken ? QString() : tr("按 %1 绘制").arg(FDrawnModule));
    Label_ModuleDrawn->setVisible(!taken);
}

void TLayoutPanel::SetProposedSymbol(std::int32_t module, std::int32_t height) {
    IntToField(Edit_TxmModul, module);
    IntToField(Edit_TxmHeight, height);
    FSymbolOwn = false;
}

QLineEdit* TLayoutPanel::AddEdit(QHBoxLayout* row, const char* name, const char* label,
                                 const char* hint, int width, Tint tint) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromUtf8(name));
    edit->setToolTip(tr(hint));
    edit->setFrame(false);
    edit->setFixedWidth(width);
    if (tint != Tint::None) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, tint == Tint::Width ? WidthTint : HeightTint);
        edit->setPalette(palette);
        const Qt::Orientation direction = tint == Tint::Width ? Qt::Horizontal : Qt::Vertical;
        connect(edit, &QLineEdit::returnPressed, this,
                [this, edit, direction] { emit UnitConversionRequested(edit, direction); });
    }
    auto* caption = new QLabel(tr(label));
    caption->setBuddy(edit);
    row->addWidget(caption);
    row->addWidget(edit);
    return edit;
}

QComboBox* TLayoutPanel::AddCombo(QHBoxLayout* row, const char* name, const char* label,
                                  const char* hint) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromUtf8(name));
    combo->setToolTip(tr(hint));
    combo->setFrame(false);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* caption = new QLabel(tr(label));
    caption->setBuddy(combo);
    row->addWidget(caption);
    row->addWidget(combo);
    return combo;
}

void TLayoutPanel::EnableSymbolOptions() {
    const TBarcodeType type = IndexToSymbology(ComboBox_TxmType->currentIndex());
    ComboBox_QRLevel->setEnabled(type == bcCodeQR);
    ComboBox_DMShape->setEnabled(type == bcCodeDataMatrix || type == bcCodeGS1DataMatrix);
}

void TLayoutPanel::SetFontNames(const QStringList& families) {
    ComboBox_FontName->clear();
    ComboBox_FontName->addItems(families);
}

// A stored name the list holds is selected as it is. One it does not hold
// (another foundry's spelling, or a typeface that is not installed, such as
// "Arial" on most Linux systems) shows the family that the text is drawn
// with, and the name itself stays in the record until the user picks another.
void TLayoutPanel::ShowFontName(const QString& stored) {
    int index = ComboBox_FontName->findText(stored, Qt::MatchFixedString);
    FStoredFontName.clear();
    FStoredFontShownAt = -1;
    if (index < 0 && !stored.trimmed().isEmpty()) {
        index = ComboBox_FontName->findText(FamilyWithoutFoundry(stored), Qt::MatchFixedString);
        if (index < 0)
            index = ComboBox_FontName->findText(DrawnFontFamily(stored), Qt::MatchFixedString);
        FStoredFontName = stored;
        FStoredFontShownAt = index;
    }
    ComboBox_FontName->setCurrentIndex(index);
}

void TLayoutPanel::SettingsToFields(const TTxm& txm) {
    IntToField(Edit_TxmH, txm.H);
    IntToField(Edit_TxmW, txm.W);
    IntToField(Edit_TxmH1, txm.H1);
    IntToField(Edit_TxmH2, txm.H2);
    IntToField(Edit_TxmW1, txm.W1);
    IntToField(Edit_TxmW2, txm.W2);
    IntToField(Edit_TxmModul, txm.Module);
    IntToField(Edit_TxmHeight, txm.Height);
    const TTxm defaults;
    FSymbolOwn = txm.Module != defaults.Module || txm.Height != defaults.Height;
    IntToField(Edit_Rows, txm.Rows);
    IntToField(Edit_Cols, txm.Cols);
    IntToField(Edit_TxmSl, txm.Num);
    IntToField(Edit_FontSize, txm.FontSize);
    Edit_LeftChar->setText(QString::fromStdString(txm.LeftChar));
    Edit_RightChar->setText(QString::fromStdString(txm.RightChar));
    ComboBox_TxmType->setCurrentIndex(SymbologyToIndex(txm.Type));
    ShowFontName(QString::fromStdString(txm.FontName));
    CheckBox_FontBold->setChecked(txm.Bold != 0);
    ComboBox_QRLevel->setCurrentIndex(txm.QRLevel);
    ComboBox_DMShape->setCurrentIndex(txm.DMRectangular ? 1 : 0);
    SelectSheet(txm);
}

void TLayoutPanel::FieldsToSettings(TTxm& txm) const {
    txm.Height = FieldValue(Edit_TxmHeight);
    txm.W = FieldValue(Edit_TxmW);
    txm.H = FieldValue(Edit_TxmH);
    txm.Module = FieldValue(Edit_TxmModul);
    txm.W1 = FieldValue(Edit_TxmW1);
    txm.H1 = FieldValue(Edit_TxmH1);
    txm.W2 = FieldValue(Edit_TxmW2);
    txm.H2 = FieldValue(Edit_TxmH2);
    txm.Num = FieldValue(Edit_TxmSl);
    txm.LeftChar = Edit_LeftChar->text().toStdString();
    txm.RightChar = Edit_RightChar->text().toStdString();
    txm.Type = IndexToSymbology(ComboBox_TxmType->currentIndex());
    if (!FStoredFontName.isEmpty() && ComboBox_FontName->currentIndex() == FStoredFontShownAt)
        txm.FontName = FStoredFontName.toStdString();
    else
        txm.FontName = ComboBox_FontName->currentIndex() < 0
                           ? std::string()
                           : ComboBox_FontName->currentText().toStdString();
    txm.FontSize = FieldValue(Edit_FontSize);
    txm.Bold = CheckBox_FontBold->isChecked() ? 1 : 0;
    txm.Rows = FieldValue(Edit_Rows);
    txm.Cols = FieldValue(Edit_Cols);
    const int level = ComboBox_QRLevel->currentIndex();
    txm.QRLevel = level >= qrLevelL && level <= qrLevelH ? static_cast<TQRLevel>(level) : qrLevelM;
    txm.DMRectangular = ComboBox_DMShape->currentIndex() == 1;
    if (const TLabelSheet* sheet = ChosenSheet()) {
        NameSheet(txm, *sheet);
    } else {
        txm.Sheet.clear();
        txm.SheetBrand.clear();
        txm.SheetPart.clear();
    }
}
