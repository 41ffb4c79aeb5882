// "Vyloučení vektoru" (object name "VyberVektoru"): the user picks the
// exponent vector to exclude from one class, or leaves the choice to the
// program with "Automaticky". Beside each vector the list shows the monomial
// it stands for, written with the compounds' formulas.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace zv::gui {

class VectorExclusionDialog : public QDialog {
    Q_OBJECT
public:
    explicit VectorExclusionDialog(QWidget* parent = nullptr);

    // Fills the list, tells which class of how many it is (a long run of
    // these dialogs is no blind loop), shows the dialog modally, empties the
    // list again and returns the selected index, −1 for "Automaticky".
    // compounds: the formulas the exponents belong to, in their order.
    int choose(const std::vector<std::string>& items, int classNumber, int classCount,
               const std::vector<std::string>& compounds = {});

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
    void fillList(const std::vector<std::string>& items, const std::vector<std::string>& compounds);
    // Wide enough for the longest vector, the list for vector and monomial.
    void fitToItems();

    QLabel* promptLabel_;
    QLabel* promptTailLabel_;
    QComboBox* vectorCombo_;
    QStandardItemModel* vectorModel_;
    QTreeView* vectorList_;
    QLabel* monomialLabel_;
    QLabel* classLabel_;
    QPushButton* automaticButton_;
    QPushButton* continueButton_;

    int selected_ = -1;
};

}  // namespace zv::gui
