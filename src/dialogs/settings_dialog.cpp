/*
 * Lets the user edit the polynomial degree and three on/off switches, keeping each value in a
 * member of its own. The caller sets the members before showing the dialog and reads them after it
 * closes. Each showing copies the members into the widgets, so edits from a cancelled showing are
 * dropped. "Změnit" copies the widgets back and accepts, while "Storno" rejects and leaves the
 * members as they were. The "Změnit" button is enabled only while the degree text passes its
 * validator.
 */
#include "dialogs/settings_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <limits>

#include "engine/degree_text.h"
#include "gui_support/design_units.h"
#include "gui_support/text_conversions.h"

namespace zv::gui {
namespace {

// The width of edit when it shows count digits in full.
int WidthForDigits(const QLineEdit& edit, int count)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    // The frame width comes from the style, so sizeFromContents adds the frame this style really
    // draws around the text.
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QFontMetrics metrics(edit.font());
    const QMargins margins = edit.textMargins() + edit.contentsMargins();
    // The line edit's own margin of 2 pixels each side, the cursor, and half
    // a digit of air so that the number does not touch the frame.
    const QSize text(metrics.horizontalAdvance(QString(count, u'0')) + margins.left() + margins.right() + 6 +
                         metrics.horizontalAdvance(u'0') / 2,
                     metrics.height());
    // The style wraps the text size in the line edit's frame and padding. For count 10 the text
    // part is ten '0' advances, plus the margins, 6 pixels and half a '0'.
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &edit).width();
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Nastaveni"));
    setWindowTitle(QStringLiteral("Nastavení"));
    setModal(true);

    degreeLabel_ = new QLabel(QStringLiteral("Stupeň polynomu zirivorividerad evarivo"), this);
    degreeLabel_->setObjectName(QStringLiteral("Label1"));
    degreeEdit_ = new QLineEdit(this);
    degreeEdit_->setObjectName(QStringLiteral("Polynom"));
    // Whole numbers only, up to the largest int: "abc" cannot be typed, and
    // "Změnit" waits until there is a number.
    degreeEdit_->setValidator(new QIntValidator(0, std::numeric_limits<int>::max(), degreeEdit_));
    // Ten digits, because the validator's top value, the largest int (2147483647), has ten digits.
    degreeEdit_->setFixedWidth(WidthForDigits(*degreeEdit_, 10));
    degreeLabel_->setBuddy(degreeEdit_);

    extendedNotationBox_ = new QCheckBox(QStringLiteral("Rozšířený zápis vzorců (závorky, hydráty, náboje)"), this);
    extendedNotationBox_->setObjectName(QStringLiteral("RozsirenyZapis"));
    extendedNotationBox_->setToolTip(
        QStringLiteral("Ca(OH)2, K4[Fe(CN)6], CuSO4·5H2O, H+, HCO3-, SO4^2-, e-; náboj se zachovává jako prvek"));

    smallestWholeNumbersBox_ = new QCheckBox(QStringLiteral("Reakce v nejmenších celých číslech"), this);
    smallestWholeNumbersBox_->setObjectName(QStringLiteral("NejmensiCelaCisla"));
    smallestWholeNumbersBox_->setToolTip(
        QStringLiteral("Každá reakce automatické matice se vydělí největším společným dělitelem svých koeficientů: "
                       "voda 2 H2 + O2 ⇌ 2 H2O (-2 -1 2) místo -4 -2 4, takže K patří k tabelované reakci"));
    exponentFractionsBox_ = new QCheckBox(QStringLiteral("Exponenty konstant jako zlomky"), this);
    exponentFractionsBox_->setObjectName(QStringLiteral("ExponentyZlomky"));
    exponentFractionsBox_->setToolTip(
        QStringLiteral("Exponenty konstant K v rovnici přesně jako zlomky (K₁^−1/4 místo K₁^-0,25); "
                       "mezivýsledky je píší dál desetinně"));

    changeButton_ = new QPushButton(QStringLiteral("&Změnit"), this);
    changeButton_->setObjectName(QStringLiteral("OK"));
    changeButton_->setDefault(true);
    connect(changeButton_, &QPushButton::clicked, this, &SettingsDialog::acceptDegree);
    cancelButton_ = new QPushButton(QStringLiteral("&Storno"), this);
    cancelButton_->setObjectName(QStringLiteral("Cancel"));
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    // With QIntValidator, empty text is only intermediate input, so clearing the field disables
    // "Změnit". The default button then cannot accept it with Enter either.
    connect(degreeEdit_, &QLineEdit::textChanged, this,
            [this] { changeButton_->setEnabled(degreeEdit_->hasAcceptableInput()); });

    auto* field = new QHBoxLayout;
    field->addWidget(degreeLabel_);
    field->addWidget(degreeEdit_);
    field->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(changeButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addWidget(extendedNotationBox_);
    layout->addWidget(smallestWholeNumbersBox_);
    layout->addWidget(exponentFractionsBox_);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // The design size is grown to at least what the layout needs, so longer texts or larger fonts
    // are not clipped. Fixing the size keeps the dialog from being resized.
    setFixedSize(DesignSize(*this, 317, 110).expandedTo(minimumSizeHint()));
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Setting the text emits textChanged, so the enabled state of "Změnit" is recomputed for the
    // restored degree.
    degreeEdit_->setText(QString::number(degree_));
    extendedNotationBox_->setChecked(extendedNotation_);
    smallestWholeNumbersBox_->setChecked(smallestWholeNumbers_);
    exponentFractionsBox_->setChecked(exponentFractions_);
    // The whole number is selected, so typing replaces it instead of adding digits to it.
    degreeEdit_->selectAll();
    degreeEdit_->setFocus();
}

void SettingsDialog::acceptDegree()
{
    // This runs only from "Změnit", which is enabled only for text the validator accepts.
    degree_ = ConvertDegreeText(ToUtf8(degreeEdit_->text()));
    extendedNotation_ = extendedNotationBox_->isChecked();
    smallestWholeNumbers_ = smallestWholeNumbersBox_->isChecked();
    exponentFractions_ = exponentFractionsBox_->isChecked();
    accept();
}

}  // namespace zv::gui
