// "Nastavení" (object name "Nastaveni"): edits the degree of the polynomial
// of the equation.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::gui {

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    // The degree shown when the dialog opens; after "Změnit", the typed one.
    void setDegree(int degree) { degree_ = degree; }
    int degree() const { return degree_; }

private slots:
    // "Změnit": reads the typed degree and closes the dialog.
    void acceptDegree();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* degreeLabel_;
    QLineEdit* degreeEdit_;
    QPushButton* changeButton_;
    QPushButton* cancelButton_;

    int degree_ = 0;
};

}  // namespace zv::gui
