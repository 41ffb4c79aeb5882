// "Nastavení" (object name "Nastaveni"): edits the degree of the polynomial
// of the equation and switches the extended formula notation on or off.
#pragma once

#include <QDialog>

class QCheckBox;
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
    // The notation switch, the same way: shown on opening, typed after "Změnit".
    void setExtendedNotation(bool on) { extendedNotation_ = on; }
    bool extendedNotation() const { return extendedNotation_; }

private slots:
    // "Změnit": reads the typed degree and the notation switch and closes the dialog.
    void acceptDegree();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* degreeLabel_;
    QLineEdit* degreeEdit_;
    QCheckBox* extendedNotationBox_;
    QPushButton* changeButton_;
    QPushButton* cancelButton_;

    int degree_ = 0;
    bool extendedNotation_ = false;
};

}  // namespace zv::gui
