#include "dialogs/custom_matrix_dialog.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "dialogs/design_units.h"
#include "dialogs/message_boxes.h"

namespace zv::gui {
namespace {

QString JoinLines(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines) list << FromUtf8(line);
    return list.join(u'\n');
}

}  // namespace

TStMatice::TStMatice(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StMatice"));
    setWindowTitle(QStringLiteral("Dovazavmatrická matice"));
    setModal(true);

    Skupina = new QGroupBox(this);
    Skupina->setObjectName(QStringLiteral("Skupina"));
    Popis = new QLabel(Skupina);
    Popis->setObjectName(QStringLiteral("Popis"));
    Popis->setText(QStringLiteral("Počet nezávislých reakcí: XXX, počet nezávislých sloučenin YYY"));
    Matice = new QPlainTextEdit(Skupina);
    Matice->setObjectName(QStringLiteral("Matice"));
    Matice->setLineWrapMode(QPlainTextEdit::NoWrap);
    Matice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Matice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Matice->setTabChangesFocus(true);
    Matice->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    Button1 = new QPushButton(QStringLiteral("Načíst"), Skupina);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button3 = new QPushButton(QStringLiteral("Automaticky"), Skupina);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4 = new QPushButton(QStringLiteral("Pokračovat"), Skupina);
    Button4->setObjectName(QStringLiteral("Button4"));
    for (QPushButton* button : {Button1, Button3, Button4}) {
        button->setAutoDefault(false);
        button->setMinimumSize(DesignSize(*this, 105, 25));
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch(1);
    buttons->addWidget(Button3);
    buttons->addStretch(1);
    buttons->addWidget(Button4);
    auto* group = new QVBoxLayout(Skupina);
    group->addWidget(Popis);
    group->addWidget(Matice, 1);
    group->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Skupina);

    connect(Button1, &QPushButton::clicked, this, &TStMatice::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TStMatice::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &TStMatice::Button4Click);

    const QSize size = DesignSize(*this, 430, 324).expandedTo(minimumSizeHint());
    setFixedSize(size);
}

bool TStMatice::Run(const CustomMatrixRequest& request)
{
    request_ = &request;
    accepted_ = false;
    Skupina->setTitle(FromUtf8(request.groupCaption));
    Popis->setText(FromUtf8(request.description));
    Matice->setPlainText(JoinLines(request.autoMatrixLines));
    exec();
    request_ = nullptr;
    return accepted_;
}

void TStMatice::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Matice->setFocus();
}

void TStMatice::Button1Click()
{
    if (request_) Matice->setPlainText(JoinLines(request_->autoMatrixLines));
}

void TStMatice::Button2Click()
{
    accepted_ = false;
    reject();
}

void TStMatice::Button4Click()
{
    if (request_ && request_->validate && request_->validate(ToUtf8(Matice->toPlainText()))) {
        accepted_ = true;
        accept();
        return;
    }
    ShowErrorBox(this, FromUtf8(kRejectedMatrixMessage));
}

}  // namespace zv::gui
