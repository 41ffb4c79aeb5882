// "Vyloučení vektoru": the user picks the exponent vector to exclude from one
// class, or leaves the choice to the program with "Automaticky".
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace zv::gui {

class TVyberVektoru : public QDialog {
    Q_OBJECT
public:
    explicit TVyberVektoru(QWidget* parent = nullptr);

    // Fills the list, shows the dialog modally, empties the list again and
    // returns the selected index, −1 for "Automaticky".
    int Choose(const std::vector<std::string>& items);

    // The selected item, −1 when none: typing into the edit part drops it.
    int SelectedIndex() const { return selected_; }

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* Vektory;
    QPushButton* Storno;  // "Automaticky"
    QPushButton* Vyber;   // "Pokračovat"

public slots:
    void VektoryChange();
    void VyberClick();
    void StornoClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();

    int selected_ = -1;
};

}  // namespace zv::gui
