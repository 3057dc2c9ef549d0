#include "app/window/TablePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <optional>

#include "layout/LabelEntries.h"
#include "layout/LayoutBounds.h"
#include "text/PlainText.h"

TTablePanel::TTablePanel(QWidget* parent) : QWidget(parent), Table(new QTableWidget(this)) {
    setObjectName(QStringLiteral("TablePanel"));
    Table->setObjectName(QStringLiteral("Table_List"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows one line of text high, so that the role row and a few rows show
    // in the window's design size; a cell of several lines stays one line.
    Table->setWordWrap(false);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 8);

    // One row a caption line: its template, then how it is set.
    auto* captions = new QGridLayout;
    captions->setContentsMargins(0, 0, 0, 0);
    captions->setVerticalSpacing(2);
    int column = 1;
    for (const char* heading : {QT_TR_NOOP("模板"), QT_TR_NOOP("位置"), QT_TR_NOOP("字号"),
                                QT_TR_NOOP("粗体"), QT_TR_NOOP("对齐")})
        captions->addWidget(new QLabel(tr(heading), this), 0, column++);
    for (std::size_t i = 0; i < CaptionLineCount; ++i) {
        const int gridRow = static_cast<int>(i) + 1;
        const QString number = QString::number(i + 1);
        QLineEdit* edit = Edit_Caption[i] = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit_Caption") + number);
        edit->setToolTip(tr("说明行的模板：{列名} 或 {列号} 代入该列的内容"));
        edit->setMinimumWidth(160);
        auto* name = new QLabel(tr("说明行%1:").arg(i + 1), this);
        name->setBuddy(edit);
        connect(edit, &QLineEdit::textEdited, this, &TTablePanel::Changed);

        QComboBox* place = ComboBox_CaptionPlace[i] = new QComboBox(this);
        place->setObjectName(QStringLiteral("ComboBox_CaptionPlace") + number);
        place->addItems({tr("上方"), tr("下方")});
        place->setToolTip(tr("说明行在条码的上方或下方"));
        connect(place, &QComboBox::activated, this, &TTablePanel::Changed);

        QSpinBox* size = Edit_CaptionSize[i] = new QSpinBox(this);
        size->setObjectName(QStringLiteral("Edit_CaptionSize") + number);
        size->setRange(1, MaxFontSize);
        size->setToolTip(tr("说明行字体的大小"));
        connect(size, &QSpinBox::valueChanged, this, [this] {
            if (!FFilling) emit Changed();
        });

        QCheckBox* bold = CheckBox_CaptionBold[i] = new QCheckBox(this);
        bold->setObjectName(QStringLiteral("CheckBox_CaptionBold") + number);
        bold->setToolTip(tr("说明行用粗体"));
        connect(bold, &QCheckBox::clicked, this, &TTablePanel::Changed);

        QComboBox* align = ComboBox_CaptionAlign[i] = new QComboBox(this);
        align->setObjectName(QStringLiteral("ComboBox_CaptionAlign") + number);
        align->addItems({tr("居中"), tr("左"), tr("右")});
        align->setToolTip(tr("说明行在标签中的对齐方式"));
        connect(align, &QComboBox::activated, this, &TTablePanel::Changed);

        captions->addWidget(name, gridRow, 0);
        captions->addWidget(edit, gridRow, 1);
        captions->addWidget(place, gridRow, 2);
        captions->addWidget(size, gridRow, 3);
        captions->addWidget(bold, gridRow, 4, Qt::AlignCenter);
        captions->addWidget(align, gridRow, 5);
    }
    Label_CodeTemplate = new QLabel(this);
    Label_CodeTemplate->setObjectName(QStringLiteral("Label_CodeTemplate"));
    Label_CodeTemplate->setWordWrap(true);
    captions->addWidget(Label_CodeTemplate, static_cast<int>(CaptionLineCount) + 1, 0, 1, -1);
    captions->setRowStretch(static_cast<int>(CaptionLineCount) + 2, 1);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(Table, 1);
    row->addLayout(captions);
}

QSize TTablePanel::sizeHint() const {
    // The header, the role row and four rows of the table, or the caption
    // lines' fields when they are higher.
    const int rows = 6 * Table->verticalHeader()->defaultSectionSize();
    const QSize whole = QWidget::sizeHint();
    return {whole.width(), std::max(whole.height(), rows + 2 * Table->frameWidth() + 4)};
}

int TTablePanel::ColumnCount() const {
    return Table->columnCount();
}

QComboBox* TTablePanel::RoleBox(int column) const {
    return qobject_cast<QComboBox*>(Table->cellWidget(0, column));
}

std::string TTablePanel::ColumnReference(int column) const {
    if (column < static_cast<int>(FHeader.size())) {
        const std::string name = TrimBlanks(FHeader[column]);
        // A name of digits would read as a number, one with braces as a
        // template, one that two columns share as the first of them: those
        // columns go by their number.
        if (!name.empty() && !IsDigits(name) && name.find_first_of("{}") == std::string::npos &&
            ColumnOfReference(name) == column)
            return name;
    }
    return std::to_string(column + 1);
}

int TTablePanel::ColumnOfReference(const std::string& reference) const {
    const std::optional<std::size_t> column = ColumnOf(reference, FHeader);
    return column ? static_cast<int>(*column) : -1;
}

void TTablePanel::ShowTable(const TTableRows& table, const TTxm& txm) {
    FShowing = true;
    FHeader = table.Header;
    const std::size_t shown = std::min<std::size_t>(table.Rows.size(), ShownRows);
    std::size_t columns = FHeader.size();
    for (std::size_t r = 0; r < shown; ++r) columns = std::max(columns, table.Rows[r].Cells.size());

    Table->clear();
    Table->setColumnCount(static_cast<int>(columns));
    Table->setRowCount(static_cast<int>(shown) + 1);
    QStringList headers;
    for (std::size_t c = 0; c < columns; ++c)
        headers << (c < FHeader.size() ? QString::fromStdString(FHeader[c])
                                       : QString::number(c + 1));
    Table->setHorizontalHeaderLabels(headers);
    QStringList lines{tr("用途")};
    FLines.clear();
    for (std::size_t r = 0; r < shown; ++r) {
        const TTableRow& row = table.Rows[r];
        FLines.push_back(row.Line);
        lines << QString::number(row.Line);
        for (std::size_t c = 0; c < row.Cells.size(); ++c)
            Table->setItem(static_cast<int>(r) + 1, static_cast<int>(c),
                           new QTableWidgetItem(QString::fromStdString(row.Cells[c])));
    }
    Table->setVerticalHeaderLabels(lines);

    // The code is the first column unless the layout names another, or
    // builds it from several.
    const bool codeTemplate = txm.CodeColumn.find('{') != std::string::npos;
    FCodeTemplate = codeTemplate ? txm.CodeColumn : std::string();
    const int code = codeTemplate             ? -1
                     : txm.CodeColumn.empty() ? 0
                                              : ColumnOfReference(txm.CodeColumn);
    const int quantity = txm.QuantityColumn.empty() ? -1 : ColumnOfReference(txm.QuantityColumn);
    for (int c = 0; c < static_cast<int>(columns); ++c) {
        auto* box = new QComboBox;
        box->setObjectName(QStringLiteral("ComboBox_Role%1").arg(c + 1));
        box->addItems({tr("条码"), tr("数量"), tr("不用")});
        box->setCurrentIndex(c == code ? CodeRole : c == quantity ? QuantityRole : UnusedRole);
        connect(box, &QComboBox::activated, this, [this, c](int role) { RoleChosen(c, role); });
        Table->setCellWidget(0, c, box);
    }
    Label_CodeTemplate->setText(
        codeTemplate ? tr("条码模板：%1").arg(QString::fromStdString(FCodeTemplate)) : QString());
    Label_CodeTemplate->setVisible(codeTemplate);
    Table->show();
    ShowCaptions(txm);
    Table->resizeColumnsToContents();
}

void TTablePanel::ShowPlainList(const TTxm& txm) {
    // No roles are kept from a table shown before: a plain list has none.
    FShowing = false;
    FHeader.clear();
    FLines.clear();
    FCodeTemplate.clear();
    Table->clear();
    Table->setRowCount(0);
    Table->setColumnCount(0);
    Table->hide();
    Label_CodeTemplate->hide();
    ShowCaptions(txm);
}

void TTablePanel::ShowCaptions(const TTxm& txm) {
    FFilling = true;
    for (std::size_t i = 0; i < CaptionLineCount; ++i) {
        const TCaptionLine& caption = txm.Captions[i];
        Edit_Caption[i]->setText(QString::fromStdString(caption.Template));
        ComboBox_CaptionPlace[i]->setCurrentIndex(caption.Above ? AboveItem : BelowItem);
        Edit_CaptionSize[i]->setValue(caption.FontSize);
        CheckBox_CaptionBold[i]->setChecked(caption.Bold);
        ComboBox_CaptionAlign[i]->setCurrentIndex(static_cast<int>(caption.Align));
    }
    FFilling = false;
}

void TTablePanel::RoleChosen(int column, int role) {
    // One column is the code and at most one the quantity: the column that
    // had the role chosen gives it up.
    for (int c = 0; c < ColumnCount(); ++c) {
        QComboBox* box = RoleBox(c);
        if (c != column && role != UnusedRole && box->currentIndex() == role) {
            const QSignalBlocker quiet(box);
            box->setCurrentIndex(UnusedRole);
        }
    }
    if (role == CodeRole) {
        FCodeTemplate.clear();
        Label_CodeTemplate->hide();
    }
    // Every label needs its code: a list left without one takes the first
    // column that is not the quantity.
    const auto hasCode = [this] {
        for (int c = 0; c < ColumnCount(); ++c)
            if (RoleBox(c)->currentIndex() == CodeRole) return true;
        return false;
    };
    if (!hasCode() && FCodeTemplate.empty()) {
        for (int c = 0; c < ColumnCount(); ++c) {
            if (RoleBox(c)->currentIndex() == QuantityRole) continue;
            const QSignalBlocker quiet(RoleBox(c));
            RoleBox(c)->setCurrentIndex(CodeRole);
            break;
        }
    }
    emit Changed();
}

void TTablePanel::ToSettings(TTxm& txm) const {
    for (std::size_t i = 0; i < CaptionLineCount; ++i) {
        TCaptionLine& caption = txm.Captions[i];
        caption.Template = Edit_Caption[i]->text().toStdString();
        caption.Above = ComboBox_CaptionPlace[i]->currentIndex() == AboveItem;
        caption.FontSize = Edit_CaptionSize[i]->value();
        caption.Bold = CheckBox_CaptionBold[i]->isChecked();
        caption.Align = static_cast<TCaptionAlign>(ComboBox_CaptionAlign[i]->currentIndex());
    }
    // A table not read yet has no columns whose roles could be chosen.
    if (!FShowing || ColumnCount() == 0) return;
    txm.CodeColumn = FCodeTemplate;
    txm.QuantityColumn.clear();
    for (int c = 0; c < ColumnCount(); ++c) {
        const int role = RoleBox(c)->currentIndex();
        // The first column is the code when the layout names none, as old
        // layouts do: that key stays unwritten.
        if (role == CodeRole) txm.CodeColumn = c == 0 ? std::string() : ColumnReference(c);
        if (role == QuantityRole) txm.QuantityColumn = ColumnReference(c);
    }
}

void TTablePanel::ShowLine(std::int64_t line) {
    const auto row = std::find(FLines.begin(), FLines.end(), line);
    if (row == FLines.end()) {
        Table->clearSelection();
        return;
    }
    const int index = static_cast<int>(row - FLines.begin()) + 1;
    Table->selectRow(index);
    if (QTableWidgetItem* item = Table->item(index, 0)) Table->scrollToItem(item);
}
