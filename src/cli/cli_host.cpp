#include "cli/cli_host.h"

#include <iostream>

namespace zv {
namespace {

std::vector<std::string> SplitMatrixLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string> SplitBlanks(const std::string& line)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) tokens.push_back(line.substr(start, i - start));
    }
    return tokens;
}

}  // namespace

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
        pendingSwapField_ = index;
        return;
    }
    const int first = *pendingSwapField_;
    pendingSwapField_.reset();
    // Columns are compound positions: count the filled fields before each.
    auto position = [this](int field) {
        int pos = 0;
        for (int k = 0; k < field; ++k)
            if (!fields_[std::size_t(k)].empty()) ++pos;
        return pos;
    };
    ExchangeMatrixColumns(position(first), position(index));
}

void CliHost::ExchangeMatrixColumns(int a, int b)
{
    if (!matrixText_ || a == b) return;
    std::string result;
    for (const std::string& line : SplitMatrixLines(*matrixText_)) {
        std::vector<std::string> tokens = SplitBlanks(line);
        if (a < int(tokens.size()) && b < int(tokens.size())) std::swap(tokens[std::size_t(a)], tokens[std::size_t(b)]);
        for (std::size_t i = 0; i < tokens.size(); ++i) result += (i ? " " : "") + tokens[i];
        result += '\n';
    }
    matrixText_ = result;
}

void CliHost::ShowError(const std::string& text)
{
    showedError_ = true;
    std::cerr << text << std::endl;
}

bool CliHost::ShowCustomMatrixDialog(const CustomMatrixRequest& request)
{
    if (!matrixText_) return false;  // "Automaticky"
    if (request.validate(*matrixText_)) return true;
    throw CliStop(kRejectedMatrixMessage);
}

int CliHost::ChooseExcludedVector(const std::vector<std::string>& items)
{
    if (nextExclusion_ >= exclusions_.size()) return -1;
    const int answer = exclusions_[nextExclusion_++];
    if (answer >= int(items.size()))
        throw CliStop("zirivorividerad-cli: položka " + std::to_string(answer) +
                      " volby -x je mimo třídu (počet vektorů ve třídě: " + std::to_string(items.size()) + ")");
    return answer;
}

}  // namespace zv
