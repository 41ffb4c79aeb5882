#include "dialogs/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/design_units.h"

namespace zv::gui {

TOprogramu::TOprogramu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Oprogramu"));
    setWindowTitle(QStringLiteral("O programu"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Výpočty dovazavmetrických rovnic"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    QFont title = Label1->font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.4);
    Label1->setFont(title);

    Label2 = new QLabel(QStringLiteral("Tým Zirivorividerad, 2003"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);

    Button1 = new QPushButton(QStringLiteral("Zavřít"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);

    auto* button = new QHBoxLayout;
    button->addStretch(1);
    button->addWidget(Button1);
    button->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    layout->addWidget(Label1);
    layout->addSpacing(DesignUnits(*this, 12));
    layout->addWidget(Label2);
    layout->addStretch(1);
    layout->addLayout(button);

    connect(Button1, &QPushButton::clicked, this, &TOprogramu::Button1Click);

    setFixedSize(DesignSize(*this, 318, 158).expandedTo(minimumSizeHint()));
}

void TOprogramu::Button1Click() { accept(); }

}  // namespace zv::gui
