#pragma once

#include <QDialog>
#include <functional>

#include "layout/CompositionReport.h"

class QTableWidget;

// The symbols that fail verification, one row each: list line, code, page
// and reason. Choosing a row shows its page through the given call.
class TFailureList : public QDialog {
    Q_OBJECT
public:
    TFailureList(const TCompositionReport& report, std::function<void(int page)> showPage,
                 QWidget* parent = nullptr);

    QTableWidget* Table;
};
