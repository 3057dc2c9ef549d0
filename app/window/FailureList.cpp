#include "app/window/FailureList.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "output/verify/ReportLines.h"

TFailureList::TFailureList(const TCompositionReport& report, std::function<void(int page)> showPage,
                           QWidget* parent)
    : QDialog(parent), Table(new QTableWidget(this)) {
    setObjectName(QStringLiteral("FailureList"));
    setWindowTitle(tr("未通过检查的条码"));
    Table->setObjectName(QStringLiteral("FailureTable"));
    Table->setColumnCount(4);
    Table->setHorizontalHeaderLabels({tr("行"), tr("条形码"), tr("页"), tr("原因")});
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    for (const TReportedPage& page : report.Pages) {
        for (const TSymbolReport& symbol : page.Symbols) {
            if (!symbol.Fails()) continue;
            const int row = Table->rowCount();
            Table->insertRow(row);
            const QStringList cells = {QString::number(symbol.ListLine),
                                       QString::fromStdString(symbol.Text),
                                       QString::number(symbol.Page), FindingsText(symbol)};
            for (int column = 0; column < cells.size(); ++column)
                Table->setItem(row, column, new QTableWidgetItem(cells[column]));
            Table->item(row, 2)->setData(Qt::UserRole, symbol.Page);
        }
    }
    Table->resizeColumnsToContents();
    connect(Table, &QTableWidget::currentCellChanged, this, [this, showPage](int row) {
        if (row >= 0) showPage(Table->item(row, 2)->data(Qt::UserRole).toInt());
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    resize(640, 320);
}
