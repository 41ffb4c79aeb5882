// Answers a computation run from the command-line options instead of dialogs.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/cli_options.h"
#include "engine/computation_host.h"

namespace zv {

// The run stopped at a user-level message that the command line treats as
// the end (a rejected typed matrix, an exclusion index outside its class).
class CliStop : public std::runtime_error {
public:
    enum class Results { Print, Drop };
    CliStop(const std::string& message, Results results) : std::runtime_error(message), results_(results) {}
    // A rejected matrix is a stop at a message like any other: the results so
    // far still go to standard output. An answer that does not fit the run
    // is a usage error and prints none.
    bool PrintsResults() const { return results_ == Results::Print; }

private:
    Results results_;
};

class CliHost : public ComputationHost {
public:
    CliHost(const std::array<std::string, 20>& fields, std::optional<std::string> matrixText,
            std::vector<int> exclusions);

    std::string FieldText(int index) const override { return fields_[std::size_t(index)]; }
    void SetFieldText(int index, const std::string& text) override;
    void ShowError(const std::string& text) override;
    // The command line has no settings dialog: the option is named instead.
    std::string ExtendedNotationHint() const override
    {
        return "Ionty, závorky a hydráty: použijte volbu -E (rozšířený zápis vzorců).";
    }
    SaveAnswer AskSaveEquation() override { return SaveAnswer::Ok; }
    bool ShowCustomMatrixDialog(const CustomMatrixRequest& request) override;
    int ChooseExcludedVector(const std::vector<std::string>& items, int classNumber, int classCount) override;
    void SetBusy(bool) override {}
    char DecimalSeparator() const override { return '.'; }
    void ResultsChanged(const std::shared_ptr<const ResultsDocument>& results) override { results_ = results; }
    void PublishEquation(StyledText equation) override { equation_ = std::move(equation); }

    const std::shared_ptr<const ResultsDocument>& Results() const { return results_; }
    const StyledText& Equation() const { return equation_; }

private:
    void ExchangeMatrixColumns(int a, int b);

    std::array<std::string, 20> fields_;
    std::optional<std::string> matrixText_;
    std::vector<int> exclusions_;
    std::size_t nextExclusion_ = 0;
    std::optional<int> pendingSwapField_;  // first half of a field exchange
    std::shared_ptr<const ResultsDocument> results_;
    StyledText equation_;
};

}  // namespace zv
