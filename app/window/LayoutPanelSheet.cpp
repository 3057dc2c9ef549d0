#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTimer>

#include "app/window/LayoutPanel.h"
#include "layout/ChosenSheet.h"
#include "layout/SheetPlacement.h"
#include "text/IntegerText.h"

// The label sheet box of the layout panel: a sheet found by what is printed
// on its box (part number, brand, label size) and chosen fills the block
// fields at the printer's resolution; typing into one of them makes the
// layout custom again.

QHBoxLayout* TLayoutPanel::CreateSheetRow() {
    auto* row = new QHBoxLayout;
    ComboBox_Sheet = AddCombo(row, "ComboBox_Sheet", QT_TR_NOOP("标签纸:"), "");
    ComboBox_Sheet->setToolTip(
        tr("选择标签纸, 按打印机的分辨率填写打印区块的尺寸; 输入型号、品牌或标签尺寸查找, "
           "例如 L7160、avery 5160、70x37、2.625 x 1"));
    ComboBox_Sheet->setEditable(true);
    ComboBox_Sheet->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_Sheet->setCompleter(nullptr);
    ComboBox_Sheet->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboBox_Sheet->setMinimumContentsLength(34);
    FillSheetItems();
    CreateSheetFinder();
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

    connect(ComboBox_Sheet, &QComboBox::activated, this, [this](int index) { ChooseSheet(index); });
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

void TLayoutPanel::FillSheetItems() {
    const QSignalBlocker quiet(ComboBox_Sheet);
    ComboBox_Sheet->clear();
    ComboBox_Sheet->addItem(QCoreApplication::translate("LabelSheets", CustomSheetName));
    // Each item keeps the name a layout stores as its data.
    const std::vector<TLabelSheet>& sheets = FSheets.Sheets();
    for (std::size_t index = 0; index < sheets.size(); ++index)
        ComboBox_Sheet->addItem(FSheets.Entries().at(static_cast<qsizetype>(index)),
                                QString::fromStdString(sheets[index].Name));
}

// The list under the box shows the sheets that match what has been typed so
// far; the box's own list keeps every sheet.
void TLayoutPanel::CreateSheetFinder() {
    FFinderModel = new QStringListModel(this);
    Finder_Sheet = new QCompleter(FFinderModel, this);
    Finder_Sheet->setObjectName(QStringLiteral("Finder_Sheet"));
    Finder_Sheet->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    Finder_Sheet->setMaxVisibleItems(16);
    QLineEdit* typed = ComboBox_Sheet->lineEdit();
    typed->setCompleter(Finder_Sheet);
    // Clicking into the box selects the sheet shown, so that typing replaces
    // it. The box has the focus for its line.
    ComboBox_Sheet->installEventFilter(this);
    connect(typed, &QLineEdit::textEdited, this, [this](const QString& query) {
        FShownSheets = FSheets.Find(query);
        QStringList entries;
        entries.reserve(static_cast<qsizetype>(FShownSheets.size()));
        for (int sheet : FShownSheets) entries << FSheets.Entries().at(sheet);
        FFinderModel->setStringList(entries);
        if (!entries.isEmpty()) Finder_Sheet->complete();
    });
    connect(Finder_Sheet, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) {
                if (index.row() >= 0 && index.row() < static_cast<int>(FShownSheets.size()))
                    ChooseSheet(FShownSheets[static_cast<std::size_t>(index.row())] + 1);
            });
    // Enter on a query takes its first sheet; leaving the box without a
    // choice shows the sheet in force again.
    connect(typed, &QLineEdit::returnPressed, this, [this] {
        const QComboBox* box = ComboBox_Sheet;
        if (box->lineEdit()->text() != box->itemText(box->currentIndex()) && !FShownSheets.empty())
            ChooseSheet(FShownSheets.front() + 1);
    });
    connect(typed, &QLineEdit::editingFinished, this, &TLayoutPanel::ShowSheetInForce);
}

bool TLayoutPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ComboBox_Sheet && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        QTimer::singleShot(0, ComboBox_Sheet->lineEdit(), &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, event);
}

// From its start: brand and part number come first.
void TLayoutPanel::ShowSheetInForce() {
    ComboBox_Sheet->setEditText(ComboBox_Sheet->itemText(ComboBox_Sheet->currentIndex()));
    ComboBox_Sheet->lineEdit()->setCursorPosition(0);
}

void TLayoutPanel::ChooseSheet(int index) {
    ComboBox_Sheet->setCurrentIndex(index);
    ShowSheetInForce();
    FillSheetFields();
    if (const TLabelSheet* sheet = ChosenSheet()) {
        emit SheetPaperChosen(QString::fromStdString(sheet->Paper));
        emit SheetChosen();
    }
}

const TLabelSheet* TLayoutPanel::ChosenSheet() const {
    const int index = ComboBox_Sheet->currentIndex() - 1;
    if (index < 0 || index >= static_cast<int>(FSheets.Sheets().size())) return nullptr;
    return &FSheets.Sheets()[static_cast<std::size_t>(index)];
}

void TLayoutPanel::ReloadSheets() {
    TTxm chosen;
    if (const TLabelSheet* sheet = ChosenSheet()) NameSheet(chosen, *sheet);
    FSheets.Reload();
    FillSheetItems();
    SelectSheet(chosen);
}

void TLayoutPanel::SelectSheet(const TTxm& txm) {
    const int sheet = FSheets.IndexOf(txm);
    // A built-in sheet an older layout names may have joined the list.
    if (ComboBox_Sheet->count() != FSheets.Entries().size() + 1) FillSheetItems();
    ComboBox_Sheet->setCurrentIndex(sheet + 1);
    ShowSheetInForce();
    FillSheetFields();
}

void TLayoutPanel::FillSheetFields() {
    const TLabelSheet* sheet = ChosenSheet();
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
