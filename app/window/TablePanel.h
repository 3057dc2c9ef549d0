#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "layout/TableRows.h"
#include "layout/Txm.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// A table list's first rows, each column's role chosen from the drop-down
// above it (the code, the quantity, not used), and the caption templates
// beside. What the user chooses goes to the layout's keys through
// ToSettings; Changed tells when.
class TTablePanel : public QWidget {
    Q_OBJECT
public:
    // The rows shown: enough to recognise the columns by.
    static constexpr int ShownRows = 20;
    enum Role { CodeRole, QuantityRole, UnusedRole };

    explicit TTablePanel(QWidget* parent = nullptr);

    QSize sizeHint() const override;

    // The table's first rows, and the roles and captions the layout gives.
    void ShowTable(const TTableRows& table, const TTxm& txm);
    // Writes the roles and caption templates into the layout's keys.
    void ToSettings(TTxm& txm) const;
    // Marks the row that begins on this line of the list file, when shown.
    void ShowLine(std::int64_t line);

    int ColumnCount() const;
    QComboBox* RoleBox(int column) const;

    QTableWidget* Table;
    std::array<QLineEdit*, CaptionLineCount> Edit_Caption;
    // The code's template when the layout builds the code from several
    // columns; no column is then the code.
    QLabel* Label_CodeTemplate;

signals:
    void Changed();

private:
    void RoleChosen(int column, int role);
    // How the layout names a column: by its header when that is a plain
    // name, else by its number.
    std::string ColumnReference(int column) const;
    int ColumnOfReference(const std::string& reference) const;

    std::vector<std::string> FHeader;
    std::vector<std::int64_t> FLines;
    // A code template of several columns, kept while no column is chosen.
    std::string FCodeTemplate;
    bool FShowing = false;
};
