// Where user-level error messages go: a "Chyba" box on the desktop,
// standard error on the command line, a list in the tests.
#pragma once

#include <string>

namespace zv {

// How a window switches the extended notation on: said under a classic
// formula refused for a character that only that notation reads.
inline constexpr const char* kExtendedNotationHint =
    "Ionty, závorky a hydráty: zapněte Rozšířený zápis vzorců v Nastavení.";

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // A modal message with the caption "Chyba" and the buttons OK and Cancel;
    // which button closes it is never used.
    virtual void ShowError(const std::string& text) = 0;
    // After the message about a faulty formula: the field (0 … 19) it was
    // about, so that a window can put the cursor there.
    virtual void FaultyFieldShown(int /*fieldIndex*/) {}
    // The second line of the message about a classic formula refused for a
    // character of the extended notation: how to switch that notation on.
    virtual std::string ExtendedNotationHint() const { return kExtendedNotationHint; }
};

}  // namespace zv
