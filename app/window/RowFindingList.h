#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <vector>

#include "text/ListFinding.h"

class QTableWidget;

// What the check of every row found before composing, one finding a row:
// line, column, value and reason. Choosing a row shows that line of the
// list through the given call.
class TRowFindingList : public QDialog {
    Q_OBJECT
public:
    TRowFindingList(const std::vector<TListFinding>& findings,
                    std::function<void(std::int64_t line)> showLine, QWidget* parent = nullptr);

    QTableWidget* Table;
};
