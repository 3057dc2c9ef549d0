#include "app/window/RowFindingList.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "translations/MessageText.h"

TRowFindingList::TRowFindingList(const std::vector<TListFinding>& findings,
                                 std::function<void(std::int64_t line)> showLine, QWidget* parent)
    : QDialog(parent), Table(new QTableWidget(this)) {
    setObjectName(QStringLiteral("RowFindingList"));
    setWindowTitle(tr("列表检查的结果"));
    Table->setObjectName(QStringLiteral("RowFindingTable"));
    Table->setColumnCount(4);
    Table->setHorizontalHeaderLabels({tr("行"), tr("列"), tr("内容"), tr("原因")});
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setRowCount(static_cast<int>(findings.size()));
    for (int row = 0; row < static_cast<int>(findings.size()); ++row) {
        const TListFinding& finding = findings[row];
        const QStringList cells = {finding.Line > 0 ? QString::number(finding.Line) : QString(),
                                   finding.Column > 0 ? QString::number(finding.Column) : QString(),
                                   QString::fromStdString(finding.Value),
                                   TranslatedMessage(finding.Reason)};
        for (int column = 0; column < cells.size(); ++column)
            Table->setItem(row, column, new QTableWidgetItem(cells[column]));
        Table->item(row, 0)->setData(Qt::UserRole, QVariant::fromValue<qint64>(finding.Line));
    }
    Table->resizeColumnsToContents();
    connect(Table, &QTableWidget::currentCellChanged, this, [this, showLine](int row) {
        if (row < 0) return;
        const qint64 line = Table->item(row, 0)->data(Qt::UserRole).toLongLong();
        if (line > 0) showLine(line);
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    resize(640, 320);
}
