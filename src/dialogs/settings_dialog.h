// "Nastavení" (object name "Nastaveni"): edits the degree of the polynomial
// of the equation and switches the extended formula notation, reactions in
// smallest whole numbers and exponents of K as fractions on or off.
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
    void setSmallestWholeNumbers(bool on) { smallestWholeNumbers_ = on; }
    bool smallestWholeNumbers() const { return smallestWholeNumbers_; }
    void setExponentFractions(bool on) { exponentFractions_ = on; }
    bool exponentFractions() const { return exponentFractions_; }

private slots:
    // "Změnit": reads the typed degree and the switches and closes the dialog.
    void acceptDegree();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* degreeLabel_;
    QLineEdit* degreeEdit_;
    QCheckBox* extendedNotationBox_;
    QCheckBox* smallestWholeNumbersBox_;
    QCheckBox* exponentFractionsBox_;
    QPushButton* changeButton_;
    QPushButton* cancelButton_;

    int degree_ = 0;
    bool extendedNotation_ = false;
    bool smallestWholeNumbers_ = false;
    bool exponentFractions_ = false;
};

}  // namespace zv::gui
