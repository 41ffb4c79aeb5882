// "Dovazavmatrická matice" (object name "StMatice"): shows the automatic
// stoichiometric matrix as text and lets the user replace it by a typed one
// that passes the validation.
#pragma once

#include <QDialog>

#include "engine/computation_host.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zv::gui {

class CustomMatrixDialog : public QDialog {
    Q_OBJECT
public:
    explicit CustomMatrixDialog(QWidget* parent = nullptr);

    // Fills the texts from request, shows the dialog modally and returns true
    // when "Pokračovat" closed it with a text that request.validate accepted.
    bool run(const CustomMatrixRequest& request);

private slots:
    // "Načíst": the automatic matrix again.
    void reloadAutomaticMatrix();
    // "Automaticky": the run goes on with the automatic matrix.
    void chooseAutomatically();
    // "Pokračovat": the typed matrix, when it passes the validation.
    void acceptTypedMatrix();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Grows the dialog to its caption and its matrix.
    void fitToContent();

    QGroupBox* group_;
    QLabel* descriptionLabel_;
    QPlainTextEdit* matrixEdit_;
    QPushButton* reloadButton_;
    QPushButton* automaticButton_;
    QPushButton* continueButton_;

    const CustomMatrixRequest* request_ = nullptr;
    bool accepted_ = false;
};

}  // namespace zv::gui
