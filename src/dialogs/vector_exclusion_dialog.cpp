#include "dialogs/vector_exclusion_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui_support/design_units.h"
#include "gui_support/text_conversions.h"

namespace zv::gui {

VectorExclusionDialog::VectorExclusionDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("VyberVektoru"));
    setWindowTitle(QStringLiteral("Vyloučení vektoru"));
    setModal(true);

    promptLabel_ = new QLabel(QStringLiteral("Vyberte prosím vektor, který "), this);
    promptLabel_->setObjectName(QStringLiteral("Label1"));
    promptLabel_->setAlignment(Qt::AlignCenter);
    promptTailLabel_ = new QLabel(QStringLiteral("bude vyloučen z matice VT"), this);
    promptTailLabel_->setObjectName(QStringLiteral("Label2"));
    promptTailLabel_->setAlignment(Qt::AlignCenter);

    vectorCombo_ = new QComboBox(this);
    vectorCombo_->setObjectName(QStringLiteral("Vektory"));
    vectorCombo_->setEditable(true);
    vectorCombo_->setInsertPolicy(QComboBox::NoInsert);
    vectorCombo_->setCompleter(nullptr);
    vectorCombo_->setMinimumWidth(DesignUnits(*this, 233));
    vectorCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Choosing an item selects it; typing into the edit part drops the selection.
    connect(vectorCombo_, &QComboBox::currentIndexChanged, this, &VectorExclusionDialog::setSelected);
    connect(vectorCombo_->lineEdit(), &QLineEdit::textEdited, this, [this] { setSelected(-1); });

    classLabel_ = new QLabel(this);
    classLabel_->setObjectName(QStringLiteral("Trida"));
    classLabel_->setAlignment(Qt::AlignCenter);

    automaticButton_ = new QPushButton(QStringLiteral("&Automaticky"), this);
    automaticButton_->setObjectName(QStringLiteral("Storno"));
    automaticButton_->setAutoDefault(false);
    connect(automaticButton_, &QPushButton::clicked, this, &VectorExclusionDialog::chooseAutomatically);
    continueButton_ = new QPushButton(QStringLiteral("&Pokračovat"), this);
    continueButton_->setObjectName(QStringLiteral("Vyber"));
    continueButton_->setDefault(true);
    continueButton_->setEnabled(false);
    connect(continueButton_, &QPushButton::clicked, this, &VectorExclusionDialog::acceptSelection);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(automaticButton_);
    buttons->addStretch(1);
    buttons->addWidget(continueButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(promptLabel_);
    layout->addWidget(promptTailLabel_);
    layout->addWidget(vectorCombo_);
    layout->addWidget(classLabel_);
    layout->addStretch(1);
    layout->addLayout(buttons);

    setFixedSize(DesignSize(*this, 250, 122).expandedTo(minimumSizeHint()));
}

int VectorExclusionDialog::choose(const std::vector<std::string>& items, int classNumber, int classCount)
{
    classLabel_->setText(QStringLiteral("Třída %1 z %2").arg(classNumber).arg(classCount));
    vectorCombo_->clear();
    for (const std::string& item : items) vectorCombo_->addItem(FromUtf8(item));
    exec();
    const int answer = selected_;
    vectorCombo_->clear();
    selected_ = -1;
    return answer;
}

void VectorExclusionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    resetChoice();
}

void VectorExclusionDialog::resetChoice()
{
    vectorCombo_->setCurrentIndex(-1);
    selected_ = -1;
    vectorCombo_->setEditText(QStringLiteral("-- vyberte vektor --"));
    continueButton_->setEnabled(false);
    vectorCombo_->setFocus();
}

void VectorExclusionDialog::setSelected(int index)
{
    selected_ = index;
    continueButton_->setEnabled(selected_ != -1);
}

void VectorExclusionDialog::acceptSelection()
{
    if (selected_ != -1) accept();
}

void VectorExclusionDialog::chooseAutomatically()
{
    vectorCombo_->setCurrentIndex(-1);
    selected_ = -1;
    reject();
}

}  // namespace zv::gui
