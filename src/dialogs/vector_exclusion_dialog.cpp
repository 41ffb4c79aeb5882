/*
 * Asks which exponent vector of one class to exclude and reports the answer as an index. choose
 * labels the class, fills a two-column model (vector, monomial), sizes the dialog to the longest
 * vector, runs it modally and then returns selected_. The combo box edits column 0 and pops up a
 * tree view that shows both columns. setSelected is the single place that keeps selected_, the
 * "Pokračovat" button and the monomial label in step. Every showing starts from resetChoice with
 * no selection. "Automaticky" rejects with −1.
 */
#include "dialogs/vector_exclusion_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include "dialogs/monomial_text.h"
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
    vectorCombo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The list shows the vector (the item's text) and its monomial side by side.
    vectorModel_ = new QStandardItemModel(0, 2, this);
    vectorList_ = new QTreeView(this);
    vectorList_->setObjectName(QStringLiteral("SeznamVektoru"));
    vectorList_->setHeaderHidden(true);
    vectorList_->setRootIsDecorated(false);
    vectorList_->setAllColumnsShowFocus(true);
    vectorList_->setUniformRowHeights(true);
    // With no stretch, each section keeps the width of its contents, and fitToItems can sum them
    // into the width of the list.
    vectorList_->header()->setStretchLastSection(false);
    vectorList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    vectorCombo_->setModel(vectorModel_);
    vectorCombo_->setView(vectorList_);
    vectorCombo_->setModelColumn(0);
    // Choosing an item selects it; typing into the edit part drops the selection.
    connect(vectorCombo_, &QComboBox::currentIndexChanged, this, &VectorExclusionDialog::setSelected);
    // textEdited comes only from user typing, so the prompt text set in code does not drop a
    // selection.
    connect(vectorCombo_->lineEdit(), &QLineEdit::textEdited, this, [this] { setSelected(-1); });

    monomialLabel_ = new QLabel(this);
    monomialLabel_->setObjectName(QStringLiteral("Monom"));
    monomialLabel_->setAlignment(Qt::AlignCenter);
    // Plain text, so formula characters in a monomial are never read as rich-text markup.
    monomialLabel_->setTextFormat(Qt::PlainText);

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
    layout->addWidget(monomialLabel_);
    layout->addWidget(classLabel_);
    layout->addStretch(1);
    layout->addLayout(buttons);

    setFixedSize(DesignSize(*this, 250, 122).expandedTo(minimumSizeHint()));
}

int VectorExclusionDialog::choose(const std::vector<std::string>& items, int classNumber, int classCount,
                                  const std::vector<std::string>& compounds)
{
    // For example, classNumber 2 and classCount 5 give "Třída 2 z 5".
    classLabel_->setText(QStringLiteral("Třída %1 z %2").arg(classNumber).arg(classCount));
    fillList(items, compounds);
    fitToItems();
    exec();
    const int answer = selected_;
    // Clearing emits currentIndexChanged with −1; selected_ is still reset explicitly, so the next
    // call starts from −1 either way.
    vectorCombo_->clear();
    selected_ = -1;
    return answer;
}

void VectorExclusionDialog::fillList(const std::vector<std::string>& items, const std::vector<std::string>& compounds)
{
    vectorCombo_->clear();
    // Makes sure the model has both columns before rows are added, since appendRow places the
    // cells of a row by column.
    vectorModel_->setColumnCount(2);
    for (const std::string& item : items) {
        const QString vector = FromUtf8(item);
        const QString monomial = MonomialText(vector, compounds);
        auto* vectorCell = new QStandardItem(vector);
        auto* monomialCell = new QStandardItem(monomial);
        for (QStandardItem* cell : {vectorCell, monomialCell}) {
            cell->setEditable(false);
            // Both cells get the monomial as their tooltip, so hovering anywhere on a row shows
            // it.
            cell->setToolTip(monomial);
        }
        vectorModel_->appendRow({vectorCell, monomialCell});
    }
}

void VectorExclusionDialog::fitToItems()
{
    // Each column is first made as wide as its widest cell, so the sum below covers the longest
    // vector and the longest monomial.
    vectorList_->header()->resizeSections(QHeaderView::ResizeToContents);
    // A gap between the vector and its monomial.
    vectorList_->header()->resizeSection(0, vectorList_->header()->sectionSize(0) + DesignUnits(*this, 16));
    // The list needs the sections' total width, the frame on both sides and room for a vertical
    // scrollbar, so no column is cut off.
    const int listWidth = vectorList_->header()->length() + 2 * vectorList_->frameWidth() +
                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vectorList_);
    // Without a screen, a 1600×1000 area is assumed so that the caps below still have a bound.
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1600, 1000);
    // The list is at most 90% of the screen width: on a 1920-pixel screen, at most 1728 pixels.
    vectorList_->setMinimumWidth(qMin(listWidth, screen.width() * 9 / 10));
    // The edit part holds the longest vector with room to spare (its frame,
    // margins and arrow), the dialog grows to it as far as the screen
    // allows; beyond that the edit part scrolls.
    const QFontMetrics metrics(vectorCombo_->font());
    int longest = 0;
    for (int row = 0; row < vectorModel_->rowCount(); ++row)
        longest = qMax(longest, metrics.horizontalAdvance(vectorModel_->item(row, 0)->text()));
    // For example, a 300-pixel vector with 7-pixel average characters needs 300 + 28 plus the
    // scrollbar extent, which gives room for the arrow. It is never narrower than 233 design
    // units.
    vectorCombo_->setMinimumWidth(
        qMax(DesignUnits(*this, 233), longest + 4 * metrics.averageCharWidth() +
                                          style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vectorCombo_)));
    // The dialog grows to what its layout asks for, now that the list and the combo box are wider,
    // but never beyond 90% of the available screen.
    setFixedSize(DesignSize(*this, 250, 122)
                     .expandedTo(minimumSizeHint())
                     .expandedTo(sizeHint())
                     .boundedTo(screen.size() * 9 / 10));
}

void VectorExclusionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    resetChoice();
}

void VectorExclusionDialog::resetChoice()
{
    // If the index is already −1, no signal is emitted, so setSelected is called directly to make
    // sure the state is reset.
    vectorCombo_->setCurrentIndex(-1);
    setSelected(-1);
    // The prompt text is not an item, and setEditText emits no textEdited, so the selection stays
    // −1 while the prompt shows.
    vectorCombo_->setEditText(QStringLiteral("-- vyberte vektor --"));
    continueButton_->setEnabled(false);
    vectorCombo_->setFocus();
}

void VectorExclusionDialog::setSelected(int index)
{
    selected_ = index;
    continueButton_->setEnabled(selected_ != -1);
    // The label shows column 1 of the selected row; an index of −1 empties it.
    monomialLabel_->setText(index < 0 ? QString() : vectorModel_->index(index, 1).data().toString());
}

void VectorExclusionDialog::acceptSelection()
{
    // Enter on the default button does nothing while no item is selected.
    if (selected_ != -1) accept();
}

void VectorExclusionDialog::chooseAutomatically()
{
    vectorCombo_->setCurrentIndex(-1);
    // Setting the index to −1 may emit no signal if it already was −1, so selected_ is set
    // directly. This makes choose return −1.
    selected_ = -1;
    reject();
}

}  // namespace zv::gui
