#include "app/window/SheetNamingDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SheetNamingDialog::SheetNamingDialog(const SheetNames& preset, QWidget* parent)
    : QDialog(parent),
      Edit_Brand(new QLineEdit(preset.Brand, this)),
      Edit_Part(new QLineEdit(preset.Part, this)),
      Edit_Description(new QLineEdit(preset.Description, this)) {
    setObjectName(QStringLiteral("SheetNamingDialog"));
    setWindowTitle(tr("另存为标签纸"));
    auto* explanation =
        new QLabel(tr("把当前的打印区块保存为标签纸模板, 以后在标签纸列表中按品牌和型号找到它。"
                      "gLabels 等读取同一模板库的程序也能使用它。"),
                   this);
    explanation->setWordWrap(true);
    auto* fields = new QFormLayout;
    fields->addRow(tr("品牌(&B):"), Edit_Brand);
    fields->addRow(tr("型号(&P):"), Edit_Part);
    fields->addRow(tr("说明(&D):"), Edit_Description);
    Edit_Brand->setObjectName(QStringLiteral("Edit_Brand"));
    Edit_Part->setObjectName(QStringLiteral("Edit_Part"));
    Edit_Description->setObjectName(QStringLiteral("Edit_Description"));
    Edit_Part->setMinimumWidth(220);

    auto* buttons = new QDialogButtonBox(this);
    Button_Save = buttons->addButton(tr("保存(&S)"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("取消(&N)"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QLineEdit* name : {Edit_Brand, Edit_Part})
        connect(name, &QLineEdit::textChanged, this, &SheetNamingDialog::EnableSave);
    EnableSave();

    auto* column = new QVBoxLayout(this);
    column->addWidget(explanation);
    column->addLayout(fields);
    column->addWidget(buttons);
}

SheetNames SheetNamingDialog::Names() const {
    return {Edit_Brand->text().trimmed(), Edit_Part->text().trimmed(),
            Edit_Description->text().trimmed()};
}

void SheetNamingDialog::EnableSave() {
    const SheetNames names = Names();
    Button_Save->setEnabled(!names.Brand.isEmpty() && !names.Part.isEmpty());
}
