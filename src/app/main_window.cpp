#include "app/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QVBoxLayout>

#include "app/app_texts.h"
#include "app/equation_view.h"
#include "app/file_names.h"
#include "app/general_error.h"
#include "app/results_view.h"
#include "dialogs/about_dialog.h"
#include "dialogs/custom_matrix_dialog.h"
#include "dialogs/design_units.h"
#include "dialogs/help_window.h"
#include "dialogs/message_boxes.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/vector_dialog.h"
#include "engine/computation_driver.h"
#include "io/compound_list_file.h"
#include "io/file_io.h"
#include "io/results_file.h"
#include "rtf/rtf_writer.h"

namespace zv::gui {
namespace {

// While the run shows the hour-glass, a question to the user gets the arrow.
class ArrowWhileAsking {
public:
    explicit ArrowWhileAsking(int busyDepth) : active_(busyDepth > 0)
    {
        if (active_) QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~ArrowWhileAsking()
    {
        if (active_) QApplication::restoreOverrideCursor();
    }
    ArrowWhileAsking(const ArrowWhileAsking&) = delete;
    ArrowWhileAsking& operator=(const ArrowWhileAsking&) = delete;

private:
    bool active_;
};

QString TextFilesFilter() { return QStringLiteral("Textové soubory (*.txt)"); }
QString RtfFilesFilter() { return QStringLiteral("Rich text formát (*.rtf)"); }
QString AllFilesFilter() { return QStringLiteral("Všechny soubory (*.*)"); }

QAction* AddItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

TAplikace::TAplikace() : TAplikace(TNapovedaST::DefaultDocumentPath()) {}

TAplikace::TAplikace(const QString& helpDocument, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Aplikace"));
    CreateMenu();
    CreateControls();
    FormCreate();

    Oprogramu = new TOprogramu(this);
    Nastaveni = new TNastaveni(session_.polynomialDegree, this);
    StMatice = new TStMatice(this);
    VyberVektoru = new TVyberVektoru(this);
    NapovedaST = new TNapovedaST(this);
    RunGuarded(this, [&] { NapovedaST->LoadDocument(helpDocument); });
}

TAplikace::~TAplikace() = default;

void TAplikace::CreateMenu()
{
    HlavniMenu = menuBar();
    HlavniMenu->setObjectName(QStringLiteral("HlavniMenu"));

    File1 = HlavniMenu->addMenu(QStringLiteral("&Soubor"));
    File1->setObjectName(QStringLiteral("File1"));
    Novvzorce1 = AddItem(File1, "Novvzorce1", QStringLiteral("Nové &vzorce"));
    Open1 = AddItem(File1, "Open1", QStringLiteral("&Načíst vzorce..."));
    Uloitvzorce1 = AddItem(File1, "Uloitvzorce1", QStringLiteral("Ul&ožit vzorce"));
    File1->addSeparator();
    Save1 = AddItem(File1, "Save1", QStringLiteral("&Uložit rovnici"));
    SaveAs1 = AddItem(File1, "SaveAs1", QStringLiteral("Uložit  rovnici j&ako..."));
    File1->addSeparator();
    Uloitmezivsledky1 = AddItem(File1, "Uloitmezivsledky1", QStringLiteral("Uložit &mezivýsledky"));
    Uloitmezivsledkyjako1 = AddItem(File1, "Uloitmezivsledkyjako1", QStringLiteral("Uložit m&ezivýsledky jako..."));
    File1->addSeparator();
    Exit1 = AddItem(File1, "Exit1", QStringLiteral("&Konec"));

    Vpoet1 = HlavniMenu->addMenu(QStringLiteral("&Výpočet"));
    Vpoet1->setObjectName(QStringLiteral("Vpoet1"));
    Kontroladat1 = AddItem(Vpoet1, "Kontroladat1", QStringLiteral("&Kontrola dat"));
    Provstvpoet1 = AddItem(Vpoet1, "Provstvpoet1", QStringLiteral("&Provést výpočet"));
    Vpoet1->addSeparator();
    Nastaven1 = AddItem(Vpoet1, "Nastaven1", QStringLiteral("&Nastavení"));
    Vpoet1->addSeparator();
    Zobrazitvsledek1 = AddItem(Vpoet1, "Zobrazitvsledek1", QStringLiteral("Zobrazit &rovnici"));
    Zobrazitvsledek1->setCheckable(true);
    Zobrazitvsledek1->setChecked(true);
    Zobrazitmezivsledky1 = AddItem(Vpoet1, "Zobrazitmezivsledky1", QStringLiteral("Zobrazit &mezivýsledky"));
    Zobrazitmezivsledky1->setCheckable(true);
    Zobrazitmezivsledky1->setChecked(false);

    N1 = HlavniMenu->addMenu(QStringLiteral("&Nápověda"));
    N1->setObjectName(QStringLiteral("N1"));
    Oprogramu1 = AddItem(N1, "Oprogramu1", QStringLiteral("O &programu"));
    Npovda1 = AddItem(N1, "Npovda1", QStringLiteral("&Nápověda"));

    connect(Novvzorce1, &QAction::triggered, this, &TAplikace::Novvzorce1Click);
    connect(Open1, &QAction::triggered, this, &TAplikace::Open1Click);
    connect(Uloitvzorce1, &QAction::triggered, this, &TAplikace::Uloitvzorce1Click);
    connect(Save1, &QAction::triggered, this, &TAplikace::Save1Click);
    connect(SaveAs1, &QAction::triggered, this, &TAplikace::SaveAs1Click);
    connect(Uloitmezivsledky1, &QAction::triggered, this, &TAplikace::Uloitmezivsledky1Click);
    connect(Uloitmezivsledkyjako1, &QAction::triggered, this, &TAplikace::Uloitmezivsledkyjako1Click);
    connect(Exit1, &QAction::triggered, this, &TAplikace::Exit1Click);
    connect(Kontroladat1, &QAction::triggered, this, &TAplikace::Kontroladat1Click);
    connect(Provstvpoet1, &QAction::triggered, this, &TAplikace::Pocitej1Click);
    connect(Nastaven1, &QAction::triggered, this, &TAplikace::Nastaven1Click);
    connect(Zobrazitvsledek1, &QAction::triggered, this, &TAplikace::Zobrazitvsledek1Click);
    connect(Zobrazitmezivsledky1, &QAction::triggered, this, &TAplikace::Zobrazitmezivsledky1Click);
    connect(Oprogramu1, &QAction::triggered, this, &TAplikace::Oprogramu1Click);
    connect(Npovda1, &QAction::triggered, this, &TAplikace::Npovda1Click);
}

void TAplikace::CreateControls()
{
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Plocha"));
    setCentralWidget(central);

    Slouceniny = new QGroupBox(QStringLiteral("Sloučeniny"), central);
    Slouceniny->setObjectName(QStringLiteral("Slouceniny"));
    Slouceniny->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(Slouceniny);
    grid->setHorizontalSpacing(DesignUnits(*this, 6));
    grid->setVerticalSpacing(DesignUnits(*this, 8));
    // Four columns of five: column c holds fields 5c+1 … 5c+5.
    for (int k = 0; k < kMaxCompounds; ++k) {
        const int column = k / 5;
        const int row = k % 5;
        QLabel* label = new QLabel(QStringLiteral("%1.").arg(k + 1), Slouceniny);
        label->setObjectName(QStringLiteral("Cislo%1").arg(k + 1));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* field = new QLineEdit(Slouceniny);
        field->setObjectName(QStringLiteral("Slouc%1").arg(k + 1));
        field->setMinimumWidth(DesignUnits(*this, 80));
        label->setBuddy(field);
        grid->addWidget(label, row, 2 * column);
        grid->addWidget(field, row, 2 * column + 1);
        grid->setColumnStretch(2 * column + 1, 1);
        Cislo[std::size_t(k)] = label;
        Slouc[std::size_t(k)] = field;
        connect(field, &QLineEdit::textChanged, this, &TAplikace::Slouc1Change);
    }
    for (int k = 0; k + 1 < kMaxCompounds; ++k) setTabOrder(Slouc[std::size_t(k)], Slouc[std::size_t(k + 1)]);

    Vysledek = new QGroupBox(QStringLiteral("Dovazavmetrická rovnice"), central);
    Vysledek->setObjectName(QStringLiteral("Vysledek"));
    Editace = new EquationView(Vysledek);
    Vystup = new ResultsView(Vysledek);
    Vystup->setVisible(false);
    auto* views = new QVBoxLayout(Vysledek);
    views->addWidget(Editace);
    views->addWidget(Vystup);

    auto* layout = new QVBoxLayout(central);
    layout->addWidget(Slouceniny);
    layout->addWidget(Vysledek, 1);

    const QSize minimum = DesignSize(*this, 540, 380).expandedTo(minimumSizeHint());
    setMinimumSize(minimum);
    resize(DesignSize(*this, 548, 388).expandedTo(minimum));
}

void TAplikace::FormCreate()
{
    resultsFileName = UnnamedDocument();
    SetDocumentName(UnnamedDocument());
    session_.dataChecked = false;
    session_.autoMatrixLines.clear();
    Vystup->SetDocument(session_.results);
}

// ---- ComputationHost ----

std::string TAplikace::FieldText(int index) const { return ToUtf8(Slouc[std::size_t(index)]->text()); }

void TAplikace::SetFieldText(int index, const std::string& text)
{
    const QString value = FromUtf8(text);
    QLineEdit* field = Slouc[std::size_t(index)];
    if (field->text() != value) field->setText(value);
}

void TAplikace::ShowError(const std::string& text)
{
    ArrowWhileAsking arrow(busyDepth_);
    ShowErrorBox(this, FromUtf8(text));
}

SaveAnswer TAplikace::AskSaveEquation()
{
    if (!Editace->IsModified()) return SaveAnswer::Ok;
    int answer = QMessageBox::Cancel;
    {
        ArrowWhileAsking arrow(busyDepth_);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Potvrzení"),
                        QStringLiteral("Výstupní rovnice bude změněna, chcete ji uložit?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("UlozitRovniciDotaz"));
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        UseCzechButtons(box);
        answer = box.exec();
    }
    if (answer == QMessageBox::Yes) {
        // An equation the user wanted to keep but did not save stops the action.
        if (!SaveEquation()) return SaveAnswer::Cancel;
        return SaveAnswer::Yes;
    }
    return answer == QMessageBox::No ? SaveAnswer::No : SaveAnswer::Cancel;
}

bool TAplikace::ShowCustomMatrixDialog(const CustomMatrixRequest& request)
{
    ArrowWhileAsking arrow(busyDepth_);
    return StMatice->Run(request);
}

int TAplikace::ChooseExcludedVector(const std::vector<std::string>& items)
{
    ArrowWhileAsking arrow(busyDepth_);
    return VyberVektoru->Choose(items);
}

void TAplikace::SetBusy(bool busy)
{
    if (busy) {
        ++busyDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (busyDepth_ > 0) {
        --busyDepth_;
        QApplication::restoreOverrideCursor();
    }
}

char TAplikace::DecimalSeparator() const
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point[0].unicode() > 32 && point[0].unicode() < 128) return char(point[0].unicode());
    return '.';
}

void TAplikace::ResultsChanged(const std::shared_ptr<const ResultsDocument>& results) { Vystup->SetDocument(results); }

void TAplikace::PublishEquation(const StyledText& equation)
{
    Editace->SetRuns(equation);
    Editace->SetModified(true);
}

// ---- Documents ----

void TAplikace::SetDocumentName(const QString& name)
{
    equationFileName = name;
    setWindowTitle(FileNamePart(name) + QStringLiteral(" - ") + ApplicationTitle());
}

void TAplikace::WriteEquation()
{
    SaveFileAtomically(ToLocalPath(equationFileName), WriteRtf(Editace->Runs()));
    Editace->SetModified(false);
}

void TAplikace::WriteResults()
{
    // A large results document takes seconds to write: show the hour-glass.
    SetBusy(true);
    struct DefaultCursorAfterwards {
        TAplikace* window;
        ~DefaultCursorAfterwards() { window->SetBusy(false); }
    } defaultCursorAfterwards{this};
    const std::shared_ptr<const ResultsDocument>& doc = Vystup->Document();
    if (doc) zv::SaveResults(ToLocalPath(resultsFileName), *doc);
    else zv::SaveResults(ToLocalPath(resultsFileName), ResultsDocument());
    Vystup->SetModified(false);
}

bool TAplikace::SaveEquation()
{
    if (equationFileName == UnnamedDocument()) return SaveEquationAs();
    WriteEquation();
    return true;
}

bool TAplikace::SaveEquationAs()
{
    const QString path = ChooseFile(*UlozitRovnici(), QStringLiteral("RTF"), true);
    if (path.isEmpty()) return false;
    SetDocumentName(path);
    WriteEquation();
    return true;
}

bool TAplikace::SaveResults()
{
    if (resultsFileName == UnnamedDocument()) return SaveResultsAs();
    WriteResults();
    return true;
}

bool TAplikace::SaveResultsAs()
{
    const QString path = ChooseFile(*UlozitVysledky(), QStringLiteral("TXT"), true);
    if (path.isEmpty()) return false;
    resultsFileName = path;
    WriteResults();
    return true;
}

QFileDialog* TAplikace::MakeFileDialog(const QString& name, const QString& title, bool forSaving,
                                       const QStringList& filters)
{
    auto* dialog = new QFileDialog(this, title);
    dialog->setObjectName(name);
    // Our own dialog: the default extension and the overwrite question follow
    // the rules of this program on every desktop.
    dialog->setOption(QFileDialog::DontUseNativeDialog, true);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog->setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(filters);
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("Složka:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("Název souboru:"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("Typ souboru:"));
    dialog->setLabelText(QFileDialog::Accept, forSaving ? QStringLiteral("Uložit") : QStringLiteral("Otevřít"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("Storno"));
    return dialog;
}

QFileDialog* TAplikace::UlozitRovnici()
{
    if (!ulozitRovnici_)
        ulozitRovnici_ = MakeFileDialog(QStringLiteral("UlozitRovnici"), QStringLiteral("Uložit rovnici jako"), true,
                                        {RtfFilesFilter(), AllFilesFilter()});
    return ulozitRovnici_;
}

QFileDialog* TAplikace::Otevrit()
{
    if (!otevrit_)
        otevrit_ = MakeFileDialog(QStringLiteral("Otevrit"), QStringLiteral("Načíst vzorce"), false,
                                  {TextFilesFilter(), AllFilesFilter()});
    return otevrit_;
}

QFileDialog* TAplikace::UlozitVysledky()
{
    if (!ulozitVysledky_)
        ulozitVysledky_ = MakeFileDialog(QStringLiteral("UlozitVysledky"), QStringLiteral("Uložit mezivýsledky jako"),
                                         true, {TextFilesFilter(), AllFilesFilter()});
    return ulozitVysledky_;
}

QFileDialog* TAplikace::UlozitSlouceniny()
{
    if (!ulozitSlouceniny_)
        ulozitSlouceniny_ = MakeFileDialog(QStringLiteral("UlozitSlouceniny"), QStringLiteral("Uložit vzorce"), true,
                                           {TextFilesFilter(), AllFilesFilter()});
    return ulozitSlouceniny_;
}

QString TAplikace::ChooseFile(QFileDialog& dialog, const QString& extension, bool forSaving)
{
    ArrowWhileAsking arrow(busyDepth_);
    for (;;) {
        QString path;
        if (fileDialogRunner) {
            path = fileDialogRunner(dialog);
        } else if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            path = dialog.selectedFiles().constFirst();
        }
        if (path.isEmpty()) return {};
        if (forSaving) {
            path = WithDefaultExtension(path, extension);
            if (QFileInfo::exists(path) && !ConfirmOverwrite(path)) continue;
        } else if (!QFileInfo::exists(path)) {
            // A name typed without extension means the text file of that name.
            path = WithDefaultExtension(path, extension);
        }
        return path;
    }
}

bool TAplikace::ConfirmOverwrite(const QString& path)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Potvrzení"),
                    QStringLiteral("Soubor %1 již existuje.\nChcete jej nahradit?").arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("PrepsatDotaz"));
    box.setDefaultButton(QMessageBox::No);
    UseCzechButtons(box);
    return box.exec() == QMessageBox::Yes;
}

// ---- Commands ----

void TAplikace::Novvzorce1Click()
{
    RunGuarded(this, [&] {
        if (AskSaveEquation() == SaveAnswer::Cancel) return;
        for (int k = 0; k < kMaxCompounds; ++k) SetFieldText(k, std::string());
        session_.dataChecked = false;
    });
}

void TAplikace::Open1Click()
{
    RunGuarded(this, [&] {
        if (AskSaveEquation() == SaveAnswer::Cancel) return;
        const QString path = ChooseFile(*Otevrit(), QStringLiteral("TXT"), false);
        if (path.isEmpty()) return;
        const std::array<std::string, 20> fields = LoadCompoundList(ToLocalPath(path)).fields;
        for (int k = 0; k < kMaxCompounds; ++k) SetFieldText(k, fields[std::size_t(k)]);
        session_.dataChecked = false;
    });
}

void TAplikace::Uloitvzorce1Click()
{
    RunGuarded(this, [&] {
        const QString path = ChooseFile(*UlozitSlouceniny(), QString(), true);
        if (path.isEmpty()) return;
        std::array<std::string, 20> fields;
        for (int k = 0; k < kMaxCompounds; ++k) fields[std::size_t(k)] = FieldText(k);
        SaveCompoundList(ToLocalPath(path), fields);
    });
}

void TAplikace::Save1Click()
{
    RunGuarded(this, [&] { SaveEquation(); });
}

void TAplikace::SaveAs1Click()
{
    RunGuarded(this, [&] { SaveEquationAs(); });
}

void TAplikace::Uloitmezivsledky1Click()
{
    RunGuarded(this, [&] { SaveResults(); });
}

void TAplikace::Uloitmezivsledkyjako1Click()
{
    RunGuarded(this, [&] { SaveResultsAs(); });
}

void TAplikace::Exit1Click()
{
    RunGuarded(this, [&] {
        if (AskSaveEquation() == SaveAnswer::Cancel) return;
        exitConfirmed_ = true;
        close();
        exitConfirmed_ = false;
    });
}

void TAplikace::closeEvent(QCloseEvent* event)
{
    if (exitConfirmed_) {
        event->accept();
        return;
    }
    bool mayClose = false;
    RunGuarded(this, [&] { mayClose = AskSaveEquation() != SaveAnswer::Cancel; });
    if (mayClose) event->accept();
    else event->ignore();
}

void TAplikace::Kontroladat1Click()
{
    RunGuarded(this, [&] {
        if (!CheckData(*this, session_)) return;
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), QStringLiteral("Sloučeniny jsou v pořádku"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("DataVPoradku"));
        UseCzechButtons(box);
        box.exec();
    });
}

void TAplikace::Pocitej1Click()
{
    RunGuarded(this, [&] {
        if (!session_.dataChecked && !CheckData(*this, session_)) return;
        RunComputation(*this, session_);
    });
}

void TAplikace::Nastaven1Click()
{
    RunGuarded(this, [&] { Nastaveni->exec(); });
}

void TAplikace::Zobrazitvsledek1Click()
{
    Zobrazitvsledek1->setChecked(true);
    Zobrazitmezivsledky1->setChecked(false);
    Vystup->setVisible(false);
    Editace->setVisible(true);
}

void TAplikace::Zobrazitmezivsledky1Click()
{
    Zobrazitvsledek1->setChecked(false);
    Zobrazitmezivsledky1->setChecked(true);
    Editace->setVisible(false);
    Vystup->setVisible(true);
}

void TAplikace::Oprogramu1Click()
{
    RunGuarded(this, [&] { Oprogramu->exec(); });
}

void TAplikace::Npovda1Click()
{
    RunGuarded(this, [&] { NapovedaST->exec(); });
}

void TAplikace::Slouc1Change() { session_.dataChecked = false; }

}  // namespace zv::gui
