// "Nastavení": edits the degree of the polynomial of the equation.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::gui {

class TNastaveni : public QDialog {
    Q_OBJECT
public:
    // polynomialDegree is the setting this dialog changes; it outlives the dialog.
    explicit TNastaveni(int& polynomialDegree, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Polynom;
    QPushButton* OK;      // "Změnit"
    QPushButton* Cancel;  // "Storno"

public slots:
    void OKClick();
    void CancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int& polynomialDegree_;
};

}  // namespace zv::gui
