// The whole computation: the input becomes up to 20 compound fields, a
// degree from 0 to 4 and the answers of the dialogs; RunComputation runs
// through the scripted test host, and the results document and the equation
// are streamed as the programs save them. So the data check, the numerical
// core, the classes, the pairs and the equation text are fuzzed together.
//
// Input, as text: the first byte gives the degree (a digit, or any byte,
// modulo 5), an 'E' in the rest of the first line chooses the extended
// formula notation; the following lines are the fields 1, 2, … (an empty
// line is an empty field), and a line starting with '#' ends them; the bytes
// after the '#' answer the dialogs: the first one's lowest bit types the
// offered matrix back instead of keeping it, each further one picks an item
// of a vector exclusion dialog or "Automaticky".
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/computation_driver.h"
#include "fuzz_check.h"
#include "io/text_encoding.h"
#include "numeric/exponent_combinations.h"
#include "numeric/numeric_error.h"
#include "rtf/html_writer.h"
#include "rtf/latex_text.h"
#include "rtf/rtf_writer.h"
#include "scripted_host.h"

namespace {

using zv::fuzz::Check;

// Keeps one input within milliseconds: the degree-difference block alone has
// N × N cells for N monomials.
constexpr int kMonomialLimit = 300;

class FuzzHost : public zv::testing::ScriptedHost {
public:
    FuzzHost(std::vector<std::string> formulas, std::string_view answers, bool typeOfferedMatrix)
        : ScriptedHost(std::move(formulas)), answers_(answers), typeOfferedMatrix_(typeOfferedMatrix)
    {
    }

    bool ShowCustomMatrixDialog(const zv::CustomMatrixRequest& request) override
    {
        ++matrixDialogsShown;
        if (!typeOfferedMatrix_) return false;
        std::string text;
        for (const std::string& line : request.autoMatrixLines) text += line + "\n";
        // The program's own integer matrix balances exactly and its text is
        // written in full where "%4g" would cut it, so it must pass.
        const bool accepted = request.validate(text);
        Check(accepted, "the offered matrix is accepted when typed back");
        return accepted;
    }

    int ChooseExcludedVector(const std::vector<std::string>& items, int classNumber, int classCount) override
    {
        Check(items.size() >= 2, "a class has at least two monomials");
        Check(classNumber >= 1 && classNumber <= classCount, "the class number is one of the classes");
        if (answers_.empty()) return -1;
        const unsigned char byte = static_cast<unsigned char>(answers_.front());
        answers_.remove_prefix(1);
        return int(byte % (items.size() + 1)) - 1;
    }

    int matrixDialogsShown = 0;

private:
    std::string_view answers_;
    bool typeOfferedMatrix_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    int degree = (data[0] >= '0' && data[0] <= '9' ? data[0] - '0' : data[0]) % 5;

    const std::string_view firstLine = input.substr(0, input.find('\n'));
    const zv::FormulaNotation notation = firstLine.find('E') != std::string_view::npos
                                             ? zv::FormulaNotation::Extended
                                             : zv::FormulaNotation::Classic;
    input.remove_prefix(std::min(input.size(), firstLine.size() + 1));

    std::vector<std::string> formulas;
    std::string_view answers;
    bool typeOfferedMatrix = false;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (!line.empty() && line.front() == '#') {
            answers = line.substr(1);
            if (!answers.empty()) {
                typeOfferedMatrix = answers.front() & 1;
                answers.remove_prefix(1);
            }
            break;
        }
        if (formulas.size() == 20) break;
        formulas.emplace_back(line);
    }

    int filled = 0;
    for (const std::string& f : formulas) filled += !f.empty();
    while (degree > 0 && (zv::CombinationCount(filled, degree) < 0 || zv::CombinationCount(filled, degree) > kMonomialLimit))
        --degree;

    FuzzHost host(formulas, answers, typeOfferedMatrix);
    zv::Session session;
    session.polynomialDegree = degree;
    session.notation = notation;
    bool finished = false;
    try {
        finished = zv::RunComputation(host, session);
    } catch (const zv::NumericError&) {
        // Formulas and the program's own matrix are whole numbers: the exact
        // route stands in wherever floating point fails.
        Check(false, "a run on formulas ends without a numerical failure");
    }

    Check(host.busyDepth == 0, "the busy cursor is restored");
    if (host.results) {
        std::string encoded;
        host.results->ForEachLine([&](std::string_view line) {
            Check(zv::fuzz::IsValidUtf8(line), "results lines are UTF-8");
            Check(line.find_first_of("\r\n") == std::string_view::npos, "one line at a time");
            encoded = zv::Utf8ToCp1250(line);
        });
    }
    if (finished) {
        Check(host.errors.empty(), "a finished run shows no error");
        Check(host.equation.has_value() && !host.equation->empty(), "a finished run publishes an equation");
        Check(!zv::WriteRtf(*host.equation).empty(), "the equation has an RTF document");
        Check(!zv::LatexDocument(*host.equation).empty(), "the equation has a LaTeX document");
        Check(zv::fuzz::IsValidUtf8(zv::WriteHtml(*host.equation, "rovnice")), "the equation has an HTML page");
    } else {
        Check(!host.equation.has_value(), "an unfinished run publishes nothing");
    }
    return 0;
}
