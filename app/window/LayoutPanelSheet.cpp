#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/window/LayoutPanel.h"
#include "app/window/SheetName.h"
#include "layout/SheetPlacement.h"
#include "text/IntegerText.h"

// The label sheet box of the layout panel: a sheet chosen by name fills the
// block fields at the printer's resolution; typing into one of them makes the
// layout custom again.

QHBoxLayout* TLayoutPanel::CreateSheetRow() {
    auto* row = new QHBoxLayout;
    ComboBox_Sheet = AddCombo(row, "ComboBox_Sheet", QT_TR_NOOP("标签纸:"), "");
    ComboBox_Sheet->setToolTip(tr("选择常用的标签纸, 按打印机的分辨率填写打印区块的尺寸"));
    ComboBox_Sheet->addItem(QCoreApplication::translate("LabelSheets", CustomSheetName));
    // Each item shows its sheet's name and keeps the stored one as its data.
    for (const TLabelSheet& sheet : LabelSheets())
        ComboBox_Sheet->addItem(ShownSheetName(sheet.Name), QString::fromStdString(sheet.Name));
    ComboBox_Sheet->setMaxVisibleItems(ComboBox_Sheet->count());
    Label_SheetLost = new QLabel;
    Label_SheetLost->setObjectName(QStringLiteral("Label_SheetLost"));
    Label_SheetLost->setStyleSheet(QStringLiteral("color: #b00000"));
    row->addWidget(Label_SheetLost);
    row->addSpacing(12);

    row->addWidget(new QLabel(tr("从第")));
    Edit_Start = new QLineEdit(QStringLiteral("1"));
    Edit_Start->setObjectName(QStringLiteral("Edit_Start"));
    Edit_Start->setToolTip(
        tr("第一页从第几个区块开始打印, 跳过标签纸上已用掉的标签; 打印后回到 1"));
    Edit_Start->setFrame(false);
    Edit_Start->setFixedWidth(33);
    row->addWidget(Edit_Start);
    row->addWidget(new QLabel(tr("个开始")));
    row->addSpacing(12);

    CheckBox_Quantity = new QCheckBox(tr("按数量"));
    CheckBox_Quantity->setObjectName(QStringLiteral("CheckBox_Quantity"));
    CheckBox_Quantity->setToolTip(tr("列表中的一行 \"条码<Tab>数量\" 打印数量个相同的条码"));
    row->addWidget(CheckBox_Quantity);
    row->addStretch();

    connect(ComboBox_Sheet, &QComboBox::activated, this, [this](int index) {
        FillSheetFields();
        if (const TLabelSheet* sheet =
                FindLabelSheet(ComboBox_Sheet->itemData(index).toString().toStdString()))
            emit SheetPaperChosen(QString::fromStdString(sheet->Paper));
    });
    for (QLineEdit* field : {Edit_TxmW, Edit_TxmW1, Edit_TxmW2, Edit_Cols, Edit_TxmH, Edit_TxmH1,
                             Edit_TxmH2, Edit_Rows})
        connect(field, &QLineEdit::textEdited, this, [this] {
            ComboBox_Sheet->setCurrentIndex(0);
            Label_SheetLost->clear();
        });
    return row;
}

void TLayoutPanel::SetPageMetrics(const TPageMetrics& metrics) {
    FMetrics = metrics;
    FillSheetFields();
}

void TLayoutPanel::SelectSheet(const std::string& name) {
    const int index = ComboBox_Sheet->findData(QString::fromStdString(name));
    ComboBox_Sheet->setCurrentIndex(FindLabelSheet(name) != nullptr && index > 0 ? index : 0);
    FillSheetFields();
}

void TLayoutPanel::FillSheetFields() {
    const TLabelSheet* sheet =
        FindLabelSheet(ComboBox_Sheet->currentData().toString().toStdString());
    if (sheet == nullptr) {
        Label_SheetLost->clear();
        return;
    }
    const TSheetPlacement placement = PlaceSheet(*sheet, FMetrics);
    TTxm lengths;
    ApplyPlacement(lengths, placement);
    const std::pair<QLineEdit*, std::int32_t> fields[] = {
        {Edit_TxmW, lengths.W},    {Edit_TxmW1, lengths.W1},  {Edit_TxmW2, lengths.W2},
        {Edit_Cols, lengths.Cols}, {Edit_TxmH, lengths.H},    {Edit_TxmH1, lengths.H1},
        {Edit_TxmH2, lengths.H2},  {Edit_Rows, lengths.Rows},
    };
    for (const auto& [field, value] : fields) field->setText(QString::number(value));
    TLostLabelWords words;
    for (std::string* word : {&words.Column, &words.Row, &words.Separator, &words.Sentence})
        *word = QCoreApplication::translate("LostLabels", word->c_str()).toStdString();
    Label_SheetLost->setText(QString::fromStdString(LostLabelsText(placement, words)));
}

std::int32_t TLayoutPanel::StartPosition() const {
    return FieldToInt(Edit_Start->text().toStdString());
}

void TLayoutPanel::SetStartPosition(std::int32_t position) {
    Edit_Start->setText(QString::number(position));
}
