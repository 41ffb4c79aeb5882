// A computation host that answers from a script and records what the run
// showed: the test double of the desktop window and the command line.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/computation_host.h"

namespace zv::testing {

class ScriptedHost : public ComputationHost {
public:
    explicit ScriptedHost(std::vector<std::string> formulas = {})
    {
        for (std::size_t k = 0; k < formulas.size(); ++k) fields[k] = formulas[k];
    }

    // Script.
    std::array<std::string, 20> fields;
    SaveAnswer saveAnswer = SaveAnswer::Ok;
    std::deque<std::string> typedMatrices;  // one per showing; none left = "Automaticky"
    std::deque<int> exclusions;             // one per class; none left = "Automaticky"
    char decimalSeparator = '.';
    int stopAtCheck = -1;  // KeepRunning answers false from this call on (0 = the first); −1: never

    // Record.
    std::vector<std::string> errors;
    std::vector<std::vector<std::string>> vectorDialogs;
    std::vector<std::pair<int, int>> vectorDialogClasses;  // (class number, class count) of each
    std::vector<CustomMatrixRequest> matrixDialogs;
    int rejectedMatrices = 0;
    int saveQuestions = 0;
    int busyDepth = 0;
    int runChecks = 0;  // calls of KeepRunning, the refused one included
    int maxBusyDepth = 0;
    std::vector<std::pair<int, std::string>> fieldWrites;
    std::shared_ptr<const ResultsDocument> results;
    std::optional<StyledText> equation;

    std::string FieldText(int index) const override { return fields[std::size_t(index)]; }
    void SetFieldText(int index, const std::string& text) override
    {
        fields[std::size_t(index)] = text;
        fieldWrites.emplace_back(index, text);
    }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    SaveAnswer AskSaveEquation() override
    {
        ++saveQuestions;
        return saveAnswer;
    }
    bool ShowCustomMatrixDialog(const CustomMatrixRequest& request) override
    {
        matrixDialogs.push_back(request);
        while (!typedMatrices.empty()) {
            const std::string text = typedMatrices.front();
            typedMatrices.pop_front();
            if (request.validate(text)) return true;
            ++rejectedMatrices;  // the dialog stays open: the next scripted text is typed
        }
        return false;
    }
    int ChooseExcludedVector(const std::vector<std::string>& items, int classNumber, int classCount) override
    {
        vectorDialogs.push_back(items);
        vectorDialogClasses.emplace_back(classNumber, classCount);
        if (exclusions.empty()) return -1;
        const int answer = exclusions.front();
        exclusions.pop_front();
        return answer;
    }
    void SetBusy(bool busy) override
    {
        busyDepth += busy ? 1 : -1;
        maxBusyDepth = std::max(maxBusyDepth, busyDepth);
    }
    bool KeepRunning() override { return stopAtCheck < 0 || runChecks++ < stopAtCheck; }
    char DecimalSeparator() const override { return decimalSeparator; }
    void ResultsChanged(const std::shared_ptr<const ResultsDocument>& doc) override { results = doc; }
    void PublishEquation(StyledText runs) override { equation = std::move(runs); }

    // Every results line, for assertions.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        if (results) results->ForEachLine([&](std::string_view l) { lines.emplace_back(l); });
        return lines;
    }
};

}  // namespace zv::testing
