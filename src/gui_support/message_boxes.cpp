/*
 * Shows modal error boxes with Czech labels: ShowErrorBox builds a QMessageBox with OK and Cancel,
 * relabels the buttons through UseCzechButtons, and then blocks in exec until the box is closed.
 */
#include "gui_support/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <utility>

namespace zv::gui {

void UseCzechButtons(QMessageBox& box)
{
    const std::pair<QMessageBox::StandardButton, const char16_t*> labels[] = {
        {QMessageBox::Ok, u"OK"}, {QMessageBox::Cancel, u"&Storno"}, {QMessageBox::Yes, u"&Ano"},
        {QMessageBox::No, u"&Ne"}};
    for (const auto& [which, label] : labels)
        if (QAbstractButton* button = box.button(which)) button->setText(QString::fromUtf16(label));
}

void ShowErrorBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Chyba"), text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setObjectName(QStringLiteral("Chyba"));
    box.setDefaultButton(QMessageBox::Ok);
    UseCzechButtons(box);
    box.exec();
}

}  // namespace zv::gui
