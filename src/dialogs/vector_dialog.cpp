/*
 * Offers the exponent vectors of one class in an editable combo box and reports which one the user
 * picked. selected_ follows the chosen index. Picking an item sets it, typing into the edit part
 * sets it to −1, and the state of "Pokračovat" follows it. Choose fills the list, runs the dialog
 * modally and returns selected_. "Automaticky" rejects with −1. The list is emptied after every
 * run, so items never carry over to the next call.
 */
#include "dialogs/vector_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "dialogs/design_units.h"

namespace zv::gui {

TVyberVektoru::TVyberVektoru(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VyberVektoru"));
    setWindowTitle(QStringLiteral("Vyloučení vektoru"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Vyberte prosím vektor, který "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = new QLabel(QStringLiteral("bude vyloučen z matice VT"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);

    Vektory = new QComboBox(this);
    Vektory->setObjectName(QStringLiteral("Vektory"));
    Vektory->setEditable(true);
    // The box is editable only to show the prompt text. With no insertion and no completer, typed
    // text never becomes an item and never completes to one.
    Vektory->setInsertPolicy(QComboBox::NoInsert);
    Vektory->setCompleter(nullptr);
    Vektory->setMinimumWidth(DesignUnits(*this, 233));
    Vektory->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    Storno = new QPushButton(QStringLiteral("Automaticky"), this);
    Storno->setObjectName(QStringLiteral("Storno"));
    Storno->setAutoDefault(false);
    Vyber = new QPushButton(QStringLiteral("Pokračovat"), this);
    Vyber->setObjectName(QStringLiteral("Vyber"));
    Vyber->setDefault(true);
    Vyber->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Storno);
    buttons->addStretch(1);
    buttons->addWidget(Vyber);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Vektory);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Choosing an item selects it; typing into the edit part drops the selection.
    connect(Vektory, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Clearing the list or setting the index to −1 also emits this, with −1, so the selection
        // cannot outlive its items.
        selected_ = index;
        VektoryChange();
    });
    connect(Vektory->lineEdit(), &QLineEdit::textEdited, this, [this] {
        selected_ = -1;
        VektoryChange();
    });
    connect(Vyber, &QPushButton::clicked, this, &TVyberVektoru::VyberClick);
    connect(Storno, &QPushButton::clicked, this, &TVyberVektoru::StornoClick);

    setFixedSize(DesignSize(*this, 250, 122).expandedTo(minimumSizeHint()));
}

int TVyberVektoru::Choose(const std::vector<std::string>& items)
{
    Vektory->clear();
    for (const std::string& item : items) Vektory->addItem(FromUtf8(item));
    // The result code of exec is not used; the answer is read from selected_ alone.
    exec();
    const int answer = selected_;
    Vektory->clear();
    selected_ = -1;
    return answer;
}

void TVyberVektoru::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TVyberVektoru::FormActivate()
{
    // Setting the index to −1 empties the edit part first, so the prompt text set afterwards is
    // not taken for an item. setEditText does not emit textEdited, so the selection stays −1.
    Vektory->setCurrentIndex(-1);
    selected_ = -1;
    Vektory->setEditText(QStringLiteral("-- vyberte vektor --"));
    Vyber->setEnabled(false);
    Vektory->setFocus();
}

void TVyberVektoru::VektoryChange() { Vyber->setEnabled(selected_ != -1); }

void TVyberVektoru::VyberClick()
{
    if (selected_ != -1) accept();
}

void TVyberVektoru::StornoClick()
{
    // selected_ becomes −1 before the dialog closes, so Choose returns −1 for "Automaticky".
    Vektory->setCurrentIndex(-1);
    selected_ = -1;
    reject();
}

}  // namespace zv::gui
