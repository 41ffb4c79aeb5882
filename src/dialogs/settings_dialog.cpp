#include "dialogs/settings_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "dialogs/design_units.h"
#include "engine/degree_text.h"

namespace zv::gui {

TNastaveni::TNastaveni(int& polynomialDegree, QWidget* parent) : QDialog(parent), polynomialDegree_(polynomialDegree)
{
    setObjectName(QStringLiteral("Nastaveni"));
    setWindowTitle(QStringLiteral("Nastavení"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Stupeň polynomu zirivorividerad evarivo"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Polynom = new QLineEdit(this);
    Polynom->setObjectName(QStringLiteral("Polynom"));
    Polynom->setMinimumWidth(DesignUnits(*this, 33));
    Polynom->setMaximumWidth(DesignUnits(*this, 60));
    Label1->setBuddy(Polynom);

    OK = new QPushButton(QStringLiteral("Změnit"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("Storno"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setAutoDefault(false);

    auto* field = new QHBoxLayout;
    field->addWidget(Label1);
    field->addWidget(Polynom);
    field->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addStretch(1);
    layout->addLayout(buttons);

    connect(OK, &QPushButton::clicked, this, &TNastaveni::OKClick);
    connect(Cancel, &QPushButton::clicked, this, &TNastaveni::CancelClick);

    setFixedSize(DesignSize(*this, 317, 110).expandedTo(minimumSizeHint()));
}

void TNastaveni::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Polynom->setText(QString::number(polynomialDegree_));
    Polynom->selectAll();
    Polynom->setFocus();
}

void TNastaveni::OKClick()
{
    polynomialDegree_ = ConvertDegreeText(ToUtf8(Polynom->text()));
    accept();
}

void TNastaveni::CancelClick() { reject(); }

}  // namespace zv::gui
