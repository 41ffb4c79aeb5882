/*
 * Shows the automatic matrix of a request as editable fixed-width text and lets the user keep it
 * or replace it. run fills the texts from the request, sizes the dialog to them with fitToContent
 * and runs it modally. The request is only borrowed for that call, and request_ is null outside
 * it. Only Pokračovat with a text that validate accepts sets accepted_; every other way of closing
 * returns false.
 */
#include "dialogs/custom_matrix_dialog.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "gui_support/design_units.h"
#include "gui_support/message_boxes.h"
#include "gui_support/text_conversions.h"

namespace zv::gui {
namespace {

// Joins the rows with LF and no final line break; an empty list gives an empty text.
QString JoinLines(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines) list << FromUtf8(line);
    return list.join(u'\n');
}

}  // namespace

CustomMatrixDialog::CustomMatrixDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StMatice"));
    setWindowTitle(QStringLiteral("Dovazavmatrická matice"));
    setModal(true);

    group_ = new QGroupBox(this);
    group_->setObjectName(QStringLiteral("Skupina"));
    descriptionLabel_ = new QLabel(group_);
    descriptionLabel_->setObjectName(QStringLiteral("Popis"));
    // A placeholder that run replaces with the request's description.
    descriptionLabel_->setText(QStringLiteral("Počet nezávislých reakcí: XXX, počet nezávislých sloučenin YYY"));
    matrixEdit_ = new QPlainTextEdit(group_);
    matrixEdit_->setObjectName(QStringLiteral("Matice"));
    // No wrapping and a fixed-width font keep the matrix columns aligned; Tab moves the focus
    // instead of inserting a tab.
    matrixEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    matrixEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    matrixEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    matrixEdit_->setTabChangesFocus(true);
    matrixEdit_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    reloadButton_ = new QPushButton(QStringLiteral("&Načíst"), group_);
    reloadButton_->setObjectName(QStringLiteral("Button1"));
    automaticButton_ = new QPushButton(QStringLiteral("&Automaticky"), group_);
    automaticButton_->setObjectName(QStringLiteral("Button3"));
    continueButton_ = new QPushButton(QStringLiteral("&Pokračovat"), group_);
    continueButton_->setObjectName(QStringLiteral("Button4"));
    for (QPushButton* button : {reloadButton_, automaticButton_, continueButton_}) {
        // None of the buttons becomes the default, so Enter never presses one of them.
        button->setAutoDefault(false);
        button->setMinimumSize(DesignSize(*this, 105, 25));
    }
    connect(reloadButton_, &QPushButton::clicked, this, &CustomMatrixDialog::reloadAutomaticMatrix);
    connect(automaticButton_, &QPushButton::clicked, this, &CustomMatrixDialog::chooseAutomatically);
    connect(continueButton_, &QPushButton::clicked, this, &CustomMatrixDialog::acceptTypedMatrix);

    // The order of the buttons is part of the design: no QDialogButtonBox.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reloadButton_);
    buttons->addStretch(1);
    buttons->addWidget(automaticButton_);
    buttons->addStretch(1);
    buttons->addWidget(continueButton_);
    auto* groupLayout = new QVBoxLayout(group_);
    groupLayout->addWidget(descriptionLabel_);
    groupLayout->addWidget(matrixEdit_, 1);
    groupLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_);

    // Resizable; the layout keeps it from becoming smaller than its texts.
    setSizeGripEnabled(true);
    resize(DesignSize(*this, 430, 324).expandedTo(minimumSizeHint()));
}

void CustomMatrixDialog::fitToContent()
{
    // Every showing starts from the design size, grown to the caption (the
    // layout's minimum) and, as far as the screen allows, to the whole matrix.
    ensurePolished();
    QSize size = DesignSize(*this, 430, 324).expandedTo(minimumSizeHint());
    resize(size);
    // Lay the hidden dialog out now, to know the room the memo gets.
    layout()->setGeometry(rect());
    group_->layout()->setGeometry(group_->contentsRect());

    const QFontMetrics metrics(matrixEdit_->font());
    const QStringList lines = matrixEdit_->toPlainText().split(u'\n');
    int longest = 0;
    for (const QString& line : lines) longest = qMax(longest, metrics.horizontalAdvance(line));
    // The document margin and the frame width are counted on both sides, hence the factor 2.
    const int frame = 2 * (int(matrixEdit_->document()->documentMargin()) + matrixEdit_->frameWidth());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Two more characters and one more line than the text: room for the cursor.
    const QSize wanted(longest + 2 * metrics.averageCharWidth() + frame + bar,
                       int(lines.size() + 1) * metrics.lineSpacing() + frame + bar);
    // Only the memo's shortfall is added to the dialog: a memo 300 wide that wants 420 grows the
    // dialog by 120, and a dimension already large enough adds nothing.
    size += (wanted - matrixEdit_->size()).expandedTo(QSize(0, 0));
    // The cap is nine tenths of the available area of the parent's screen, or of the dialog's own
    // screen when it has no parent.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // Growing to the layout's minimum comes last, so the caption wins over the screen cap.
    resize(size.expandedTo(minimumSizeHint()));
}

bool CustomMatrixDialog::run(const CustomMatrixRequest& request)
{
    // The request is held only while exec runs; the slots read it through this pointer and check
    // it for null.
    request_ = &request;
    accepted_ = false;
    group_->setTitle(FromUtf8(request.groupCaption));
    descriptionLabel_->setText(FromUtf8(request.description));
    matrixEdit_->setPlainText(JoinLines(request.autoMatrixLines));
    fitToContent();
    // exec's own result is not used; accepted_ is set only by acceptTypedMatrix, so Esc or the
    // window's close button also makes run return false.
    exec();
    request_ = nullptr;
    return accepted_;
}

void CustomMatrixDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The memo takes the focus on every showing, after the base class has shown the dialog.
    matrixEdit_->setFocus();
}

void CustomMatrixDialog::reloadAutomaticMatrix()
{
    // Whatever was typed is discarded.
    if (request_) matrixEdit_->setPlainText(JoinLines(request_->autoMatrixLines));
}

void CustomMatrixDialog::chooseAutomatically()
{
    // run then returns false, the same as for any close other than an accepted Pokračovat.
    accepted_ = false;
    reject();
}

void CustomMatrixDialog::acceptTypedMatrix()
{
    // The text goes to validate as UTF-8; without a request or a validate function it is refused.
    if (request_ && request_->validate && request_->validate(ToUtf8(matrixEdit_->toPlainText()))) {
        accepted_ = true;
        accept();
        return;
    }
    // After the error box the dialog stays open, with the text as typed.
    ShowErrorBox(this, FromUtf8(kRejectedMatrixMessage));
}

}  // namespace zv::gui
