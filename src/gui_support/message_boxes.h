// The modal box of user-level errors: caption "Chyba", buttons OK and Cancel;
// which button closes it is never used.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace zv::gui {

void ShowErrorBox(QWidget* parent, const QString& text);

// Czech labels on the standard buttons of box (OK, Storno, Ano, Ne).
void UseCzechButtons(QMessageBox& box);

}  // namespace zv::gui
