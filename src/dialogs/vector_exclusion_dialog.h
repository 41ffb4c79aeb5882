// "Vyloučení vektoru" (object name "VyberVektoru"): the user picks the
// exponent vector to exclude from one class, or leaves the choice to the
// program with "Automaticky".
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace zv::gui {

class VectorExclusionDialog : public QDialog {
    Q_OBJECT
public:
    explicit VectorExclusionDialog(QWidget* parent = nullptr);

    // Fills the list, tells which class of how many it is (a long run of
    // these dialogs is no blind loop), shows the dialog modally, empties the
    // list again and returns the selected index, −1 for "Automaticky".
    int choose(const std::vector<std::string>& items, int classNumber, int classCount);

    // The selected item, −1 when none: typing into the edit part drops it.
    int selectedIndex() const { return selected_; }

private slots:
    // "Pokračovat": only with an item selected.
    void acceptSelection();
    // "Automaticky": the program chooses.
    void chooseAutomatically();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setSelected(int index);
    // Every showing starts without a selection and with the prompt text.
    void resetChoice();

    QLabel* promptLabel_;
    QLabel* promptTailLabel_;
    QComboBox* vectorCombo_;
    QLabel* classLabel_;
    QPushButton* automaticButton_;
    QPushButton* continueButton_;

    int selected_ = -1;
};

}  // namespace zv::gui
