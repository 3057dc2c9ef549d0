#include "app/window/GeneratorPanel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "generator/Generator.h"

namespace {

constexpr int DesignWidth = 142;
constexpr int DesignHeight = 205;
// An unfilled position shows as a blank: a field holding "100" of four
// digits reads "100", not "100_".
constexpr QChar MaskBlank = u' ';

QLineEdit* NewMaskEdit(const char* name, const char* mask, int width) {
    auto* field = new QLineEdit;
    field->setObjectName(QString::fromUtf8(name));
    field->setInputMask(QString::fromUtf8(mask));
    field->setFixedWidth(width);
    return field;
}

QString JoinedLines(const std::vector<std::string>& lines) {
    QStringList joined;
    joined.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines) joined << QString::fromStdString(line);
    return joined.join(u'\n');
}

}  // namespace

QString MaskedText(const QLineEdit* field) {
    return field->displayText().replace(MaskBlank, u' ');
}

void ShowMaskedNumber(QLineEdit* field, int value, int maximum) {
    if (value >= 0 && value <= maximum)
        field->setText(QString::number(value));
    else
        field->clear();
}

TGeneratorPanel::TGeneratorPanel(QPlainTextEdit* list, QWidget* parent)
    : QWidget(parent),
      LabeledEdit_Txm(new QLineEdit),
      MaskEdit_Start(NewMaskEdit("MaskEdit_Start", "00; ", 24)),
      MaskEdit_Stop(NewMaskEdit("MaskEdit_Stop", "00; ", 24)),
      MaskEdit_Sl(NewMaskEdit("MaskEdit_Sl", "0000; ", 40)),
      RadioGroup_Change(new QGroupBox(tr("产生规律"))),
      Button3(new QPushButton(tr("产生(&P)"))),
      Button4(new QPushButton(tr("清空(&C)"))),
      ListBox_Txm(list),
      Rules(new QButtonGroup(this)) {
    LabeledEdit_Txm->setObjectName(QStringLiteral("LabeledEdit_Txm"));
    RadioGroup_Change->setObjectName(QStringLiteral("RadioGroup_Change"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));

    auto* startLabel = new QLabel(tr("起始条码(&S):"));
    startLabel->setBuddy(LabeledEdit_Txm);

    auto* positions = new QHBoxLayout;
    positions->addWidget(new QLabel(tr("第")));
    positions->addWidget(MaskEdit_Start);
    positions->addWidget(new QLabel(tr("位至")));
    positions->addWidget(MaskEdit_Stop);
    positions->addWidget(new QLabel(tr("位.")));
    positions->addStretch();

    auto* quantity = new QHBoxLayout;
    quantity->addWidget(new QLabel(tr("产生数量:")));
    quantity->addWidget(MaskEdit_Sl);
    quantity->addStretch();

    auto* ruleGrid = new QGridLayout(RadioGroup_Change);
    ruleGrid->setContentsMargins(4, 2, 4, 2);
    const char* ruleCaptions[] = {QT_TR_NOOP("递增"), QT_TR_NOOP("递减"), QT_TR_NOOP("不变")};
    for (int item = 0; item < 3; ++item) {
        auto* button = new QRadioButton(tr(ruleCaptions[item]));
        Rules->addButton(button, item);
        ruleGrid->addWidget(button, item / 2, item % 2);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addWidget(Button4);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(3);
    column->addWidget(startLabel);
    column->addWidget(LabeledEdit_Txm);
    column->addWidget(new QLabel(tr("递增区间[右→左]:")));
    column->addLayout(positions);
    column->addLayout(quantity);
    column->addWidget(RadioGroup_Change);
    column->addLayout(buttons);
    column->addStretch();
    // A short window shrinks the list below, never the generator; the panel
    // is as wide as its words.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TGeneratorPanel::sizeHint() const {
    const QSize fields = QWidget::sizeHint();
    return {std::max(DesignWidth, fields.width()), std::max(DesignHeight, fields.height())};
}

QSize TGeneratorPanel::minimumSizeHint() const {
    const QSize fields = QWidget::minimumSizeHint();
    return {std::max(DesignWidth, fields.width()), std::max(DesignHeight, fields.height())};
}

int TGeneratorPanel::RuleIndex() const {
    return Rules->checkedId();
}

void TGeneratorPanel::SetRuleIndex(int index) {
    if (QAbstractButton* button = Rules->button(index)) {
        button->setChecked(true);
        return;
    }
    Rules->setExclusive(false);
    for (QAbstractButton* button : Rules->buttons()) button->setChecked(false);
    Rules->setExclusive(true);
}

GeneratorFieldTexts TGeneratorPanel::FieldTexts() const {
    GeneratorFieldTexts texts;
    texts.startCode = LabeledEdit_Txm->text().toStdString();
    texts.startPos = MaskedText(MaskEdit_Start).toStdString();
    texts.stopPos = MaskedText(MaskEdit_Stop).toStdString();
    texts.quantity = MaskedText(MaskEdit_Sl).toStdString();
    texts.selectedRule = RuleIndex();
    return texts;
}

void TGeneratorPanel::Button3Click() {
    const GeneratorCheck check = CheckGeneratorFields(FieldTexts());
    LabeledEdit_Txm->setText(QString::fromStdString(check.trimmedStartCode));
    if (!check.request) {
        if (check.focus) {
            QLineEdit* const fields[] = {LabeledEdit_Txm, MaskEdit_Start, MaskEdit_Stop,
                                         MaskEdit_Sl};
            fields[static_cast<int>(*check.focus)]->setFocus();
        }
        throw EMessageError(check.message);
    }

    const GeneratorRequest& request = *check.request;
    const SequenceRun run = GenerateSequence(request.startCode, request.startPos, request.stopPos,
                                             request.quantity, request.rule);
    if (!run.lines.empty()) {
        const QString existing = ListBox_Txm->toPlainText();
        const bool needsBreak = !existing.isEmpty() && !existing.endsWith(u'\n');
        QTextCursor end(ListBox_Txm->document());
        end.movePosition(QTextCursor::End);
        end.insertText((needsBreak ? QStringLiteral("\n") : QString()) + JoinedLines(run.lines));
    }
    LabeledEdit_Txm->setText(QString::fromStdString(run.next));
}

void TGeneratorPanel::Button4Click() {
    ListBox_Txm->clear();
}
