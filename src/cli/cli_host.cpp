/*
 * Answers the computation's host calls from values fixed at construction: the field texts, an
 * optional typed matrix text and a queue of exclusion answers. Every two calls of SetFieldText are
 * taken as one exchange of two fields, and the matching columns of the matrix text are swapped so
 * that it follows its compounds. The matrix and exclusion callbacks replace dialogs and throw
 * CliStop when an answer cannot be used.
 */
#include "cli/cli_host.h"

#include <iostream>

#include "engine/custom_matrix.h"

namespace zv {

CliHost::CliHost(const std::array<std::string, 20>& fields, std::optional<std::string> matrixText,
                 std::vector<int> exclusions)
    : fields_(fields), matrixText_(std::move(matrixText)), exclusions_(std::move(exclusions))
{
}

void CliHost::SetFieldText(int index, const std::string& text)
{
    fields_[std::size_t(index)] = text;
    // The engine exchanges two fields by two writes; the typed matrix follows
    // its compounds, so its columns are exchanged the same way.
    if (!pendingSwapField_) {
        // The first write of a pair only remembers its field; the second write completes the
        // exchange.
        pendingSwapField_ = index;
        return;
    }
    const int first = *pendingSwapField_;
    pendingSwapField_.reset();
    // Columns are compound positions: count the filled fields before each.
    auto position = [this](int field) {
        // Example: with fields "H2", "" and "O2", field 2 is at position 1 because the empty field
        // 1 is not counted.
        int pos = 0;
        for (int k = 0; k < field; ++k)
            if (!fields_[std::size_t(k)].empty()) ++pos;
        return pos;
    };
    ExchangeMatrixColumns(position(first), position(index));
}

void CliHost::ExchangeMatrixColumns(int a, int b)
{
    // With no typed matrix, or both fields at the same position, nothing is rewritten.
    if (!matrixText_ || a == b) return;
    std::string result;
    for (std::string_view line : SplitTypedLines(*matrixText_)) {
        std::vector<std::string_view> tokens = SplitTypedTokens(line);
        // A line with too few tokens keeps its order, but every line is rebuilt with single spaces
        // and a closing newline.
        if (a < int(tokens.size()) && b < int(tokens.size())) std::swap(tokens[std::size_t(a)], tokens[std::size_t(b)]);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (i) result += ' ';
            result += tokens[i];
        }
        result += '\n';
    }
    matrixText_ = result;
}

void CliHost::ShowError(const std::string& text)
{
    std::cerr << text << std::endl;
}

bool CliHost::ShowCustomMatrixDialog(const CustomMatrixRequest& request)
{
    if (!matrixText_) return false;  // "Automaticky"
    // A text that validate refuses ends the run; the results so far are still printed.
    if (request.validate(*matrixText_)) return true;
    throw CliStop(kRejectedMatrixMessage, CliStop::Results::Print);
}

int CliHost::ChooseExcludedVector(const std::vector<std::string>& items, int /*classNumber*/, int /*classCount*/)
{
    // When the -x answers run out, -1 is returned, the value ParseExclusions gives for "auto".
    if (nextExclusion_ >= exclusions_.size()) return -1;
    const int answer = exclusions_[nextExclusion_++];
    // An index past the class's items is a usage error, so no results are printed.
    if (answer >= int(items.size()))
        throw CliStop("zirivorividerad-cli: položka " + std::to_string(answer) +
                      " volby -x je mimo třídu (počet vektorů ve třídě: " + std::to_string(items.size()) + ")",
                      CliStop::Results::Drop);
    return answer;
}

}  // namespace zv
