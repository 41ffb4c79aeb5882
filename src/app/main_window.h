// The main window "TAplikace": the 20 compound fields, the equation and results
// views, the menu with every command, the document names and the unsaved-
// equation prompt. It is the desktop host of the computation run.
#pragma once

#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>

#include "engine/computation_host.h"
#include "engine/session.h"

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;

namespace zv::gui {

class EquationView;
class ResultsView;
class TNapovedaST;
class TNastaveni;
class TOprogramu;
class TStMatice;
class TVyberVektoru;

class TAplikace : public QMainWindow, public ComputationHost {
    Q_OBJECT
public:
    // helpDocument: the help file the help window loads at start-up.
    explicit TAplikace(const QString& helpDocument, QWidget* parent = nullptr);
    TAplikace();
    ~TAplikace() override;

    // ComputationHost.
    std::string FieldText(int index) const override;
    void SetFieldText(int index, const std::string& text) override;
    void ShowError(const std::string& text) override;
    SaveAnswer AskSaveEquation() override;
    bool ShowCustomMatrixDialog(const CustomMatrixRequest& request) override;
    int ChooseExcludedVector(const std::vector<std::string>& items) override;
    void SetBusy(bool busy) override;
    char DecimalSeparator() const override;
    void ResultsChanged(const std::shared_ptr<const ResultsDocument>& results) override;
    void PublishEquation(const StyledText& equation) override;

    // Documents.
    void SetDocumentName(const QString& name);
    const QString& EquationFileName() const { return equationFileName; }
    const QString& ResultsFileName() const { return resultsFileName; }
    void WriteEquation();
    void WriteResults();

    Session& CurrentSession() { return session_; }

    // Shows a file dialog and returns the chosen path, empty when cancelled.
    // Unset: the dialog runs modally. Tests put their answers here.
    std::function<QString(QFileDialog&)> fileDialogRunner;

    // Controls, named as their objects.
    QMenuBar* HlavniMenu;
    QMenu* File1;
    QAction* Novvzorce1;
    QAction* Open1;
    QAction* Uloitvzorce1;
    QAction* Save1;
    QAction* SaveAs1;
    QAction* Uloitmezivsledky1;
    QAction* Uloitmezivsledkyjako1;
    QAction* Exit1;
    QMenu* Vpoet1;
    QAction* Kontroladat1;
    QAction* Provstvpoet1;
    QAction* Nastaven1;
    QAction* Zobrazitvsledek1;
    QAction* Zobrazitmezivsledky1;
    QMenu* N1;
    QAction* Oprogramu1;
    QAction* Npovda1;
    QGroupBox* Slouceniny;
    std::array<QLineEdit*, kMaxCompounds> Slouc{};  // Slouc[0] is "Slouc1"
    std::array<QLabel*, kMaxCompounds> Cislo{};
    QGroupBox* Vysledek;
    EquationView* Editace;
    ResultsView* Vystup;

    // The dialogs, created once with the window.
    TOprogramu* Oprogramu;
    TNastaveni* Nastaveni;
    TStMatice* StMatice;
    TVyberVektoru* VyberVektoru;
    TNapovedaST* NapovedaST;

    // The file dialogs, created on first use and kept.
    QFileDialog* UlozitRovnici();
    QFileDialog* Otevrit();
    QFileDialog* UlozitVysledky();
    QFileDialog* UlozitSlouceniny();

public slots:
    void Novvzorce1Click();
    void Open1Click();
    void Uloitvzorce1Click();
    void Save1Click();
    void SaveAs1Click();
    void Uloitmezivsledky1Click();
    void Uloitmezivsledkyjako1Click();
    void Exit1Click();
    void Kontroladat1Click();
    void Pocitej1Click();
    void Nastaven1Click();
    void Zobrazitvsledek1Click();
    void Zobrazitmezivsledky1Click();
    void Oprogramu1Click();
    void Npovda1Click();
    void Slouc1Change();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenu();
    void CreateControls();
    void FormCreate();
    // "&Uložit rovnici" and "Uložit  rovnici j&ako...": false when the user
    // cancelled the file dialog; a failed write throws.
    bool SaveEquation();
    bool SaveEquationAs();
    bool SaveResults();
    bool SaveResultsAs();
    // Runs dialog (or the test runner), appends extension to a name without
    // one and asks before an existing file is replaced. Empty: cancelled.
    QString ChooseFile(QFileDialog& dialog, const QString& extension, bool forSaving);
    bool ConfirmOverwrite(const QString& path);
    QFileDialog* MakeFileDialog(const QString& name, const QString& title, bool forSaving,
                                const QStringList& filters);

    QString equationFileName;
    QString resultsFileName;
    Session session_;
    int busyDepth_ = 0;
    bool exitConfirmed_ = false;

    QFileDialog* ulozitRovnici_ = nullptr;
    QFileDialog* otevrit_ = nullptr;
    QFileDialog* ulozitVysledky_ = nullptr;
    QFileDialog* ulozitSlouceniny_ = nullptr;
};

}  // namespace zv::gui
