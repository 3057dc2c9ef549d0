#include "app/window/W_UnitConvert.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "app/window/ErrorBox.h"
#include "text/IntegerText.h"
#include "translations/MessageText.h"

namespace {

constexpr long double MillimetresPerInch = 25.4L;
constexpr long double CentimetresPerInch = 2.54L;

// Numbers are typed and shown with the user's decimal separator but without
// group separators, which would only make a typed value ambiguous.
QLocale NumberLocale() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

long double TextToFloat(const QString& text) {
    bool ok = false;
    const double value = NumberLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) {
        throw EConvertError(TMessage{MessageKind::NotAFloat, {text.toStdString()}});
    }
    return value;
}

// The nearest integer, halves going to the even neighbour, as decimal text.
// Counts too large for any field still show, so that OK can name them.
QString NearestIntegerText(long double value) {
    const long double nearest = std::nearbyint(value) + 0.0L;
    return QString::number(static_cast<double>(nearest), 'f', 0);
}

QLineEdit* LabelledEdit(const QString& caption, QWidget* parent, QGridLayout* grid, int row) {
    auto* edit = new QLineEdit(parent);
    auto* label = new QLabel(caption, parent);
    label->setBuddy(edit);
    grid->addWidget(label, row, 0);
    grid->addWidget(edit, row + 1, 0);
    return edit;
}

QFrame* Separator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace

TForm_UnitConvert::TForm_UnitConvert(double dots, int dpi, QWidget* parent)
    : QDialog(parent), dpi_(dpi) {
    if (dpi == 0) {
        throw std::domain_error("Floating point division by zero");
    }
    BuildControls();
    const long double millimetres = dots / static_cast<long double>(dpi) * MillimetresPerInch;
    {
        // Showing the rounded value must not recompute the count from it.
        const QSignalBlocker quiet(LabeledEdit_Value);
        LabeledEdit_Value->setText(
            NumberLocale().toString(static_cast<double>(millimetres), 'f', 2));
    }
    LabeledEdit_Dpi->setText(QString::number(dpi));
    UpdatePoints(Millimetre, millimetres);
}

void TForm_UnitConvert::BuildControls() {
    setWindowTitle(tr("数值转换"));
    QFont dialogFont;
    dialogFont.setFamilies(
        {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei")});
    dialogFont.setPixelSize(12);
    setFont(dialogFont);

    auto* dpiRow = new QHBoxLayout;
    dpiRow->addWidget(new QLabel(tr("分辨率(点/英寸):"), this));
    LabeledEdit_Dpi = new QLineEdit(this);
    LabeledEdit_Dpi->setReadOnly(true);
    LabeledEdit_Dpi->setFocusPolicy(Qt::NoFocus);
    QPalette grey = LabeledEdit_Dpi->palette();
    grey.setColor(QPalette::Base, QColor(0xDB, 0xDB, 0xDB));
    LabeledEdit_Dpi->setPalette(grey);
    dpiRow->addWidget(LabeledEdit_Dpi);

    auto* middle = new QGridLayout;
    LabeledEdit_Value = LabelledEdit(tr("数值:"), this, middle, 0);
    RadioButton_MM = new QRadioButton(tr("毫米(&MM)"), this);
    RadioButton_CM = new QRadioButton(tr("厘米(&CM)"), this);
    RadioButton_INCH = new QRadioButton(tr("英寸(&INCH)"), this);
    auto* units = new QVBoxLayout;
    units->setSpacing(0);
    unitButtons_ = new QButtonGroup(this);
    for (QRadioButton* button : {RadioButton_MM, RadioButton_CM, RadioButton_INCH}) {
        unitButtons_->addButton(button, unitButtons_->buttons().size());
        units->addWidget(button);
    }
    RadioButton_MM->setChecked(true);
    middle->addLayout(units, 0, 1, 3, 1);
    auto* pointsRow = new QHBoxLayout;
    LabeledEdit_Points = new QLineEdit(this);
    pointsRow->addWidget(LabeledEdit_Points);
    pointsRow->addWidget(new QLabel(tr("点(象素)."), this));
    auto* equals = new QLabel(QStringLiteral("="), this);
    equals->setBuddy(LabeledEdit_Points);
    middle->addWidget(equals, 0, 2);
    middle->addLayout(pointsRow, 1, 2);

    BitBtn1 = new QPushButton(tr("确定(&Y)"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(tr("取消(&N)"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(4);
    column->addLayout(dpiRow);
    column->addWidget(Separator(this));
    column->addLayout(middle);
    column->addWidget(Separator(this));
    column->addLayout(buttons);

    setTabOrder(LabeledEdit_Value, RadioButton_MM);
    setTabOrder(RadioButton_MM, RadioButton_CM);
    setTabOrder(RadioButton_CM, RadioButton_INCH);
    setTabOrder(RadioButton_INCH, LabeledEdit_Points);
    setTabOrder(LabeledEdit_Points, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(unitButtons_, &QButtonGroup::idClicked, this, &TForm_UnitConvert::RadioButton_MMClick);
    connect(LabeledEdit_Value, &QLineEdit::textChanged, this,
            &TForm_UnitConvert::LabeledEdit_ValueChange);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(sizeHint().expandedTo(QSize(323, 134)));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TForm_UnitConvert::UpdatePoints(int unit, long double x) {
    const long double dpi = dpi_;
    long double dots = 0;
    switch (unit) {
        case Millimetre:
            dots = dpi * x / MillimetresPerInch;
            break;
        case Centimetre:
            dots = dpi * x / CentimetresPerInch;
            break;
        case Inch:
            dots = dpi * x;
            break;
        default:
            return;
    }
    unitButtons_->button(unit)->setChecked(true);
    LabeledEdit_Points->setText(NearestIntegerText(dots));
}

int TForm_UnitConvert::Points() const {
    return IntegerOrThrow(LabeledEdit_Points->text().toStdString());
}

// The number typed stays as it is and is read again in the new unit.
void TForm_UnitConvert::RadioButton_MMClick(int tag) {
    if (tag == valueUnit_) {
        return;
    }
    valueUnit_ = tag;
    LabeledEdit_ValueChange();
}

// A half-typed number ("-", ".") is reported once and the count keeps its
// last value; the dialog stays open for the rest of the typing.
void TForm_UnitConvert::LabeledEdit_ValueChange() {
    const QString text = LabeledEdit_Value->text();
    if (text.isEmpty()) {
        LabeledEdit_Points->setText(QStringLiteral("0"));
        return;
    }
    try {
        UpdatePoints(valueUnit_, TextToFloat(text));
    } catch (const EConvertError& error) {
        unitConvertHooks().showError(this, ErrorText(error));
    }
}

UnitConvertHooks& unitConvertHooks() {
    static UnitConvertHooks hooks{
        [](TForm_UnitConvert& dialog) { return dialog.exec(); },
        [](QWidget* parent, const QString& message) { ShowErrorBox(parent, message); },
    };
    return hooks;
}

bool ShowUnitConvert(double& value, int dpi, QWidget* parent) {
    TForm_UnitConvert dialog(value, dpi, parent);
    if (unitConvertHooks().runDialog(dialog) != QDialog::Accepted) {
        return false;
    }
    value = dialog.Points();
    return true;
}

void ShowUnitConvert(QLineEdit* field, int resolution, QWidget* parent) {
    try {
        double value = static_cast<double>(TextToFloat(field->text()));
        if (ShowUnitConvert(value, resolution, parent)) {
            field->setText(NearestIntegerText(value));
        }
    } catch (const std::exception& error) {
        unitConvertHooks().showError(parent, ErrorText(error));
    }
}
