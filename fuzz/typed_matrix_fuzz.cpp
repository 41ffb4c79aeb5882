// A typed stoichiometric matrix: the text the user types into the custom
// matrix dialog (or gives the command line with -m) is validated for one of
// a few compound sets, its numbers are compared with the C library's reading,
// and the command line's exchange of two compounds' columns is checked to
// move exactly those two numbers in every line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "chem/data_check.h"
#include "cli/cli_host.h"
#include "engine/custom_matrix.h"
#include "fuzz_check.h"

namespace {

using zv::fuzz::Check;

class SilentSink : public zv::MessageSink {
public:
    void ShowError(const std::string&) override {}
};

const std::vector<std::vector<std::string>> kCompoundSets = {
    {"H2", "O2", "H2O"},
    {"CH4", "H2O", "CO", "CO2", "H2"},
    {"H2", "", "O2", "H2O", "", "H2O2"},
    {"N2", "H2", "NH3", "NO", "NO2", "N2O", "H2O", "O2"},
};

// Every number the typed-matrix reader accepts is the number strtod reads
// from the same text with a point, to the last bit.
void CheckNumbers(std::string_view text, char separator)
{
    for (std::string_view line : zv::SplitTypedLines(text)) {
        for (std::string_view token : zv::SplitTypedTokens(line)) {
            const std::optional<double> value = zv::ParseTypedNumber(token, separator);
            if (!value) continue;
            Check(std::isfinite(*value), "typed numbers are finite");
            std::string withPoint(token);
            for (char& c : withPoint)
                if (c == separator) c = '.';
            char* end = nullptr;
            const double reference = std::strtod(withPoint.c_str(), &end);
            Check(end == withPoint.c_str() + withPoint.size(), "strtod reads the whole accepted number");
            Check(std::memcmp(&reference, &*value, sizeof reference) == 0, "the same double as strtod");
        }
    }
}

std::vector<std::vector<std::string>> Tokens(const std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    for (std::string_view line : zv::SplitTypedLines(text)) {
        lines.emplace_back();
        for (std::string_view token : zv::SplitTypedTokens(line)) lines.back().emplace_back(token);
    }
    return lines;
}

// The matrix text the command line's host holds, as the dialog would get it.
std::string MatrixTextOf(zv::CliHost& host)
{
    std::string text;
    zv::CustomMatrixRequest request;
    request.validate = [&text](const std::string& typed) {
        text = typed;
        return true;
    };
    host.ShowCustomMatrixDialog(request);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    const std::vector<std::string>& set = kCompoundSets[data[0] % kCompoundSets.size()];
    const char separator = data[1] & 1 ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data) + 3, size - 3);

    zv::Session session;
    zv::FieldList fields;
    for (std::size_t k = 0; k < set.size(); ++k) fields.texts[k] = set[k];
    SilentSink sink;
    Check(zv::CheckData(fields, session.compounds, sink), "the compound sets are valid");
    const int n = session.compounds.compoundCount;
    session.matrixCompoundCount = n;
    session.matrixReactionCount = 1 + data[2] % n;

    CheckNumbers(text, separator);
    if (zv::ValidateCustomMatrix(session, text, separator)) {
        const auto lines = Tokens(text);
        Check(int(lines.size()) == session.matrixReactionCount, "an accepted matrix has one line per reaction");
        for (const auto& line : lines) {
            Check(int(line.size()) == n, "an accepted line has one number per compound");
            for (const std::string& token : line) Check(zv::ParseTypedNumber(token, separator).has_value(), "numbers");
        }
    }

    // Exchanging two filled fields exchanges their columns in every line
    // that has both; exchanging them again restores every line.
    std::vector<int> filled;
    for (int k = 0; k < int(set.size()); ++k)
        if (!set[std::size_t(k)].empty()) filled.push_back(k);
    const int a = filled[data[1] / 2 % filled.size()];
    const int b = filled[data[2] / 8 % filled.size()];
    int positionA = 0, positionB = 0;
    for (int k = 0; k < a; ++k) positionA += !set[std::size_t(k)].empty();
    for (int k = 0; k < b; ++k) positionB += !set[std::size_t(k)].empty();

    std::array<std::string, 20> texts;
    for (std::size_t k = 0; k < set.size(); ++k) texts[k] = set[k];
    zv::CliHost host(texts, text, {});
    const auto before = Tokens(text);
    zv::SwapCompoundFields(host, a, b);
    const auto exchanged = Tokens(MatrixTextOf(host));
    Check(exchanged.size() == before.size(), "the exchange keeps the lines");
    for (std::size_t i = 0; i < before.size(); ++i) {
        std::vector<std::string> expected = before[i];
        if (positionA < int(expected.size()) && positionB < int(expected.size()))
            std::swap(expected[std::size_t(positionA)], expected[std::size_t(positionB)]);
        Check(exchanged[i] == expected, "the exchange moves exactly the two columns");
    }
    zv::SwapCompoundFields(host, a, b);
    Check(Tokens(MatrixTextOf(host)) == before, "a second exchange restores the text");
    return 0;
}
