/*
 * Builds the modal about box: a bold, enlarged title, the authors' line under it and a centred
 * close button, all in a fixed size.
 */
#include "dialogs/about_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui_support/design_units.h"

namespace zv::gui {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Oprogramu"));
    setWindowTitle(QStringLiteral("O programu"));
    setModal(true);

    titleLabel_ = new QLabel(QStringLiteral("Výpočty dovazavmetrických rovnic"), this);
    titleLabel_->setObjectName(QStringLiteral("Label1"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    QFont title = titleLabel_->font();
    title.setBold(true);
    // The title is 1.4 times the label's default point size, so 9 pt becomes 12.6 pt.
    title.setPointSizeF(title.pointSizeF() * 1.4);
    titleLabel_->setFont(title);

    authorsLabel_ = new QLabel(QStringLiteral("Tým Zirivorividerad, 2003"), this);
    authorsLabel_->setObjectName(QStringLiteral("Label2"));
    authorsLabel_->setAlignment(Qt::AlignCenter);

    closeButton_ = new QPushButton(QStringLiteral("&Zavřít"), this);
    closeButton_->setObjectName(QStringLiteral("Button1"));
    // As the default button, it is pressed by Enter and closes the dialog through accept.
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    auto* button = new QHBoxLayout;
    button->addStretch(1);
    button->addWidget(closeButton_);
    button->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    // The stretches above and below the texts centre them vertically, and the stretches beside the
    // button centre it horizontally.
    layout->addStretch(1);
    layout->addWidget(titleLabel_);
    layout->addSpacing(DesignUnits(*this, 12));
    layout->addWidget(authorsLabel_);
    layout->addStretch(1);
    layout->addLayout(button);

    // Fixed at the design size of 318 by 158 units, grown only where the texts need more room than
    // that.
    setFixedSize(DesignSize(*this, 318, 158).expandedTo(minimumSizeHint()));
}

}  // namespace zv::gui
