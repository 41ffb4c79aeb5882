// Everything a computation run needs from its surroundings. The desktop
// program answers with modal dialogs, the command line from its flags, the
// tests from a script.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chem/compound_fields.h"
#include "chem/message_sink.h"
#include "report/results_document.h"
#include "rtf/styled_run.h"

namespace zv {

// Answers of the unsaved-equation prompt, with the platform's result codes.
enum class SaveAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct CustomMatrixRequest {
    std::string groupCaption;  // "Dovazavmetrickou matici můžete změnit za vlastní (velikost R x N)"
    std::string description;   // "Počet nezávislých reakcí: R, počet chemických sloučenin: N."
    std::vector<std::string> autoMatrixLines;  // the memo's text and what "Načíst" restores
    // "Pokračovat": validates the typed text (and stores it as the custom
    // matrix). On false the host shows kRejectedMatrixMessage and stays open.
    std::function<bool(const std::string& typedText)> validate;
};

inline constexpr const char* kRejectedMatrixMessage = "Toto není správná dovazavmetrická matice";

class ComputationHost : public CompoundFields, public MessageSink {
public:
    // FieldText / SetFieldText: the 20 compound fields. ShowError: "Chyba".

    // The unsaved-equation prompt.
    virtual SaveAnswer AskSaveEquation() = 0;
    // Shows the custom matrix dialog; true when "Pokračovat" closed it with a
    // text that passed request.validate.
    virtual bool ShowCustomMatrixDialog(const CustomMatrixRequest& request) = 0;
    // Shows the vector exclusion dialog with the items of class classNumber
    // (1 … classCount); the selected index, or −1 for "Automaticky".
    virtual int ChooseExcludedVector(const std::vector<std::string>& items, int classNumber, int classCount) = 0;
    // Hour-glass cursor on / default cursor.
    virtual void SetBusy(bool busy) = 0;
    // Asked between the steps of a run and within its long loops: false when
    // the user has stopped the run. A window keeps painting here.
    virtual bool KeepRunning() { return true; }
    // Decimal separator of the user's locale: typed matrix numbers and the
    // exponents of K in the equation view.
    virtual char DecimalSeparator() const = 0;
    // The results document was replaced or extended.
    virtual void ResultsChanged(const std::shared_ptr<const ResultsDocument>& results) = 0;
    // A new equation for the equation view, which then counts as modified.
    virtual void PublishEquation(StyledText equation) = 0;
};

}  // namespace zv
