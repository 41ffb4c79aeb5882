// "O programu": the program's title line and its authors.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zv::gui {

class TOprogramu : public QDialog {
    Q_OBJECT
public:
    explicit TOprogramu(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Button1;  // "Zavřít"

public slots:
    void Button1Click();
};

}  // namespace zv::gui
