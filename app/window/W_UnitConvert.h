#pragma once

#include <QDialog>
#include <functional>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The small dialog behind Enter in a length field: the user thinks in
// millimetres, centimetres or inches, the layout counts printer dots.
class TForm_UnitConvert : public QDialog {
    Q_OBJECT

public:
    enum Unit { Millimetre = 0, Centimetre = 1, Inch = 2 };

    // Opens on `dots` shown in millimetres at `dpi` dots per inch.
    TForm_UnitConvert(double dots, int dpi, QWidget* parent = nullptr);

    // Checks the button of `unit` and shows the dot count of `x` in that unit;
    // a unit outside the three leaves everything as it is.
    void UpdatePoints(int unit, long double x);

    // The confirmed dot count; throws when the count field holds no integer.
    int Points() const;

    QLineEdit* LabeledEdit_Dpi;
    QLineEdit* LabeledEdit_Value;
    QRadioButton* RadioButton_MM;
    QRadioButton* RadioButton_CM;
    QRadioButton* RadioButton_INCH;
    QLineEdit* LabeledEdit_Points;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

private:
    void RadioButton_MMClick(int tag);
    void LabeledEdit_ValueChange();
    void BuildControls();

    int dpi_;
    int valueUnit_ = Millimetre;
    QButtonGroup* unitButtons_;
};

// What the conversion needs of the user interface; tests replace both so that
// no modal loop ever runs.
struct UnitConvertHooks {
    std::function<int(TForm_UnitConvert&)> runDialog;
    std::function<void(QWidget* parent, const QString& message)> showError;
};
UnitConvertHooks& unitConvertHooks();

// Runs the dialog for `value` dots; after OK `value` holds the confirmed dot
// count and the result is true, after cancel `value` is unchanged. Throws on a
// zero resolution and on a dot count that is no integer.
bool ShowUnitConvert(double& value, int dpi, QWidget* parent);

// Enter in a length field: converts the field's text at `resolution` dots per
// inch and writes the confirmed dot count back. Errors go to the error box and
// leave the field as it was.
void ShowUnitConvert(QLineEdit* field, int resolution, QWidget* parent);
