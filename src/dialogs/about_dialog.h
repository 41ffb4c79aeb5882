// "O programu" (object name "Oprogramu"): the program's title line and its
// authors.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zv::gui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

private:
    QLabel* titleLabel_;
    QLabel* authorsLabel_;
    QPushButton* closeButton_;
};

}  // namespace zv::gui
