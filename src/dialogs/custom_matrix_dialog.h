// "Dovazavmatrická matice": shows the automatic stoichiometric matrix as text
// and lets the user replace it by a typed one that passes the validation.
#pragma once

#include <QDialog>

#include "engine/computation_host.h"

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zv::gui {

class TStMatice : public QDialog {
    Q_OBJECT
public:
    explicit TStMatice(QWidget* parent = nullptr);

    // Fills the texts from request, shows the dialog modally and returns true
    // when "Pokračovat" closed it with a text that request.validate accepted.
    bool Run(const CustomMatrixRequest& request);

    QGroupBox* Skupina;
    QLabel* Popis;
    QPlainTextEdit* Matice;
    QPushButton* Button1;  // "Načíst"
    QPushButton* Button3;  // "Automaticky"
    QPushButton* Button4;  // "Pokračovat"

public slots:
    void Button1Click();
    void Button2Click();
    void Button4Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const CustomMatrixRequest* request_ = nullptr;
    bool accepted_ = false;
};

}  // namespace zv::gui
