#include "app/LayoutPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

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

std::int32_t FieldValue(const QLineEdit* field) {
    return FieldToInt(field->text().toStdString());
}

}  // namespace

TLayoutPanel::TLayoutPanel(QWidget* parent)
    : QWidget(parent),
      GroupBox1(new QGroupBox(QStringLiteral("打印区块"), this)),
      GroupBox2(new QGroupBox(QStringLiteral("条码样式"), this)) {
    setObjectName(QStringLiteral("Panel_Tool"));
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));

    auto* blockRow = new QHBoxLayout(GroupBox1);
    Edit_TxmW =
        AddEdit(blockRow, "Edit_TxmW", "宽:", "每个打印区块的宽度", NumberWidth, Tint::Width);
    Edit_TxmW1 = AddEdit(blockRow, "Edit_TxmW1", "宽边距:", "水平页边距", NumberWidth, Tint::Width);
    Edit_TxmW2 = AddEdit(blockRow, "Edit_TxmW2", "宽间距:", "打印区块与区块之间的间隔", NumberWidth,
                         Tint::Width);
    Edit_Cols = AddEdit(blockRow, "Edit_Cols", "列数:", "水平方向排放的区块个数, 0 为自动排放",
                        NumberWidth, Tint::None);
    Edit_TxmH = AddEdit(blockRow, "Edit_TxmH", "高:", "打印区块的高度", NumberWidth, Tint::Height);
    Edit_TxmH1 =
        AddEdit(blockRow, "Edit_TxmH1", "高边距:", "竖直页边距", NumberWidth, Tint::Height);
    Edit_TxmH2 = AddEdit(blockRow, "Edit_TxmH2", "高间距:", "打印区块与区块之间的竖直间隔",
                         NumberWidth, Tint::Height);
    Edit_Rows = AddEdit(blockRow, "Edit_Rows", "行数:", "竖直方向每页排放的区块个数, 0 为自动排放",
                        NumberWidth, Tint::None);
    blockRow->addStretch();

    auto* styleRows = new QVBoxLayout(GroupBox2);
    auto* symbolRow = new QHBoxLayout;
    auto* textRow = new QHBoxLayout;
    styleRows->addLayout(symbolRow);
    styleRows->addLayout(textRow);
    ComboBox_TxmType = AddCombo(symbolRow, "ComboBox_TxmType", "类型:", "选择条形码型号");
    for (const char* caption : SymbologyList) ComboBox_TxmType->addItem(QString::fromUtf8(caption));
    ComboBox_TxmType->setMaxVisibleItems(static_cast<int>(SymbologyList.size()));
    Edit_TxmModul =
        AddEdit(symbolRow, "Edit_TxmModul", "模式:", "条形码的大小与规格", NumberWidth, Tint::None);
    Edit_TxmHeight = AddEdit(symbolRow, "Edit_TxmHeight", "高度:", "条形码竖直方向的高度",
                             NumberWidth, Tint::Height);
    Edit_TxmSl = AddEdit(symbolRow, "Edit_TxmSl", "个数:", "同一区块内打印相同条码的个数",
                         CountWidth, Tint::None);
    symbolRow->addStretch();

    ComboBox_FontName =
        AddCombo(textRow, "ComboBox_FontName", "文本字体:", "修饰符与条形号码的字体");
    Edit_FontSize =
        AddEdit(textRow, "Edit_FontSize", "尺寸:", "字体的大小", NumberWidth, Tint::None);
    CheckBox_FontBold = new QCheckBox(QStringLiteral("粗体"));
    CheckBox_FontBold->setObjectName(QStringLiteral("CheckBox_FontBold"));
    CheckBox_FontBold->setLayoutDirection(Qt::RightToLeft);
    textRow->addWidget(CheckBox_FontBold);
    Edit_LeftChar = AddEdit(textRow, "Edit_LeftChar", "左修饰符:", "条形号码左边的修饰字符",
                            DecorationWidth, Tint::None);
    Edit_RightChar = AddEdit(textRow, "Edit_RightChar", "右修饰符:", "条形号码右边的修饰字符",
                             DecorationWidth, Tint::None);
    textRow->addStretch();

    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(2, 0, 2, 0);
    panel->setSpacing(0);
    panel->addWidget(GroupBox1);
    panel->addWidget(GroupBox2);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QLineEdit* TLayoutPanel::AddEdit(QHBoxLayout* row, const char* name, const char* label,
                                 const char* hint, int width, Tint tint) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromUtf8(name));
    edit->setToolTip(QString::fromUtf8(hint));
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
    auto* caption = new QLabel(QString::fromUtf8(label));
    caption->setBuddy(edit);
    row->addWidget(caption);
    row->addWidget(edit);
    return edit;
}

QComboBox* TLayoutPanel::AddCombo(QHBoxLayout* row, const char* name, const char* label,
                                  const char* hint) {
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromUtf8(name));
    combo->setToolTip(QString::fromUtf8(hint));
    combo->setFrame(false);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* caption = new QLabel(QString::fromUtf8(label));
    caption->setBuddy(combo);
    row->addWidget(caption);
    row->addWidget(combo);
    return combo;
}

void TLayoutPanel::SetFontNames(const QStringList& families) {
    ComboBox_FontName->clear();
    ComboBox_FontName->addItems(families);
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
    IntToField(Edit_Rows, txm.Rows);
    IntToField(Edit_Cols, txm.Cols);
    IntToField(Edit_TxmSl, txm.Num);
    IntToField(Edit_FontSize, txm.FontSize);
    Edit_LeftChar->setText(QString::fromStdString(txm.LeftChar));
    Edit_RightChar->setText(QString::fromStdString(txm.RightChar));
    ComboBox_TxmType->setCurrentIndex(SymbologyToIndex(txm.Type));
    ComboBox_FontName->setCurrentIndex(
        ComboBox_FontName->findText(QString::fromStdString(txm.FontName), Qt::MatchFixedString));
    CheckBox_FontBold->setChecked(txm.Bold != 0);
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
    txm.FontName = ComboBox_FontName->currentIndex() < 0
                       ? std::string()
                       : ComboBox_FontName->currentText().toStdString();
    txm.FontSize = FieldValue(Edit_FontSize);
    txm.Bold = CheckBox_FontBold->isChecked() ? 1 : 0;
    txm.Rows = FieldValue(Edit_Rows);
    txm.Cols = FieldValue(Edit_Cols);
}
