#pragma once

#include <QWidget>

#include "generator/GenerateCommand.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The sequence generator above the list memo: start code, counter positions,
// quantity and rule, and the buttons that append a run to the list or empty
// the list.
class TGeneratorPanel : public QWidget {
    Q_OBJECT
public:
    explicit TGeneratorPanel(QPlainTextEdit* list, QWidget* parent = nullptr);

    // The designed 142 by 205 pixels, or what the fields and their words
    // need in the font the panel has once it stands in the window, whichever
    // is more.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The selected rule item, -1 when none is selected.
    int RuleIndex() const;
    // An index outside the three items selects none.
    void SetRuleIndex(int index);

    // The texts of the fields, masked fields with their unfilled positions
    // as blanks.
    GeneratorFieldTexts FieldTexts() const;

    // Appends a run to the list and leaves the next code in the start code
    // field. A failed check moves the focus to its field and throws with
    // its message; the list is then unchanged.
    void Button3Click();
    // Empties the list and nothing else.
    void Button4Click();

    QLineEdit* LabeledEdit_Txm;
    QLineEdit* MaskEdit_Start;
    QLineEdit* MaskEdit_Stop;
    QLineEdit* MaskEdit_Sl;
    QGroupBox* RadioGroup_Change;
    QPushButton* Button3;
    QPushButton* Button4;

private:
    QPlainTextEdit* ListBox_Txm;
    QButtonGroup* Rules;
};

// The text of a masked field with every unfilled position as a blank, so
// that a gap between two digits makes the text unreadable as a number.
QString MaskedText(const QLineEdit* field);
// Shows the value when it fits the field's mask; otherwise the field stays
// empty, which keeps the remembered value when the window closes.
void ShowMaskedNumber(QLineEdit* field, int value, int maximum);
