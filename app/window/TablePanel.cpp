#include "app/window/TablePanel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "text/PlainText.h"

namespace {

bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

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

    auto* captions = new QFormLayout;
    for (std::size_t i = 0; i < CaptionLineCount; ++i) {
        QLineEdit* edit = Edit_Caption[i] = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit_Caption%1").arg(i + 1));
        edit->setToolTip(tr("说明行的模板：{列名} 或 {列号} 代入该列的内容"));
        captions->addRow(tr("说明行%1:").arg(i + 1), edit);
        connect(edit, &QLineEdit::textEdited, this, &TTablePanel::Changed);
    }
    Label_CodeTemplate = new QLabel(this);
    Label_CodeTemplate->setObjectName(QStringLiteral("Label_CodeTemplate"));
    Label_CodeTemplate->setWordWrap(true);
    captions->addRow(Label_CodeTemplate);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->addWidget(Table, 1);
    row->addLayout(captions);
}

QSize TTablePanel::sizeHint() const {
    // The header, the role row and four rows of the table.
    const int rows = 6 * Table->verticalHeader()->defaultSectionSize();
    return {QWidget::sizeHint().width(), rows + 2 * Table->frameWidth() + 4};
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
        if (!name.empty() && !AllDigits(name) && name.find_first_of("{}") == std::string::npos &&
            ColumnOfReference(name) == column)
            return name;
    }
    return std::to_string(column + 1);
}

int TTablePanel::ColumnOfReference(const std::string& reference) const {
    const std::string name = TrimBlanks(reference);
    if (AllDigits(name)) return name.size() > 9 ? -1 : std::stoi(name) - 1;
    for (std::size_t i = 0; i < FHeader.size(); ++i)
        if (TrimBlanks(FHeader[i]) == name) return static_cast<int>(i);
    return -1;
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
    for (std::size_t i = 0; i < CaptionLineCount; ++i)
        Edit_Caption[i]->setText(QString::fromStdString(txm.Captions[i].Template));
    Table->resizeColumnsToContents();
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
    for (std::size_t i = 0; i < CaptionLineCount; ++i)
        txm.Captions[i].Template = Edit_Caption[i]->text().toStdString();
    if (!FShowing) return;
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
