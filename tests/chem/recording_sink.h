// A message sink that keeps every message shown, for the compound tests.
#pragma once

#include <string>
#include <vector>

#include "chem/message_sink.h"

namespace zv::testing {

class RecordingSink : public MessageSink {
public:
    std::vector<std::string> messages;
    std::vector<int> faultyFields;  // indexes 0 … 19, in the order reported
    void ShowError(const std::string& text) override { messages.push_back(text); }
    void FaultyFieldShown(int fieldIndex) override { faultyFields.push_back(fieldIndex); }
};

// The whole message for a faulty formula in field number fieldNumber.
inline std::string FaultMessage(int fieldNumber, const std::string& reason)
{
    return "Sloučenina č. " + std::to_string(fieldNumber) + " je chybná (" + reason;
}

// The message of a classic formula refused for a character of the extended
// notation: the fault and, on a second line, how to switch that notation on.
inline std::string WithExtendedHint(const std::string& message) { return message + "\n" + kExtendedNotationHint; }

}  // namespace zv::testing
