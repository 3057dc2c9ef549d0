#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// What the user calls a sheet of their own, as printed on its box.
struct SheetNames {
    QString Brand;
    QString Part;
    QString Description;
};

// Asks brand, part number and description of the sheet to save; OK waits
// for a brand and a part number, which name the sheet in the sheet box.
class SheetNamingDialog : public QDialog {
    Q_OBJECT
public:
    explicit SheetNamingDialog(const SheetNames& preset, QWidget* parent = nullptr);
    SheetNames Names() const;

    QLineEdit* Edit_Brand;
    QLineEdit* Edit_Part;
    QLineEdit* Edit_Description;
    QPushButton* Button_Save;

private:
    void EnableSave();
};
