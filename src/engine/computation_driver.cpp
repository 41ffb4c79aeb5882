#include "engine/computation_driver.h"

#include "chem/data_check.h"
#include "engine/custom_matrix.h"
#include "engine/degree_limit.h"
#include "engine/equation_stage.h"
#include "numeric/exponent_combinations.h"
#include "numeric/gauss_jordan.h"
#include "numeric/independent_rows.h"
#include "numeric/matrix_rank.h"
#include "numeric/null_space.h"
#include "report/matrix_printing.h"
#include "report/printf_format.h"

namespace zv {
namespace {

// Hour-glass for the lifetime of the guard, whichever way the run ends.
class BusyCursor {
public:
    explicit BusyCursor(ComputationHost& host) : host_(host) { host_.SetBusy(true); }
    ~BusyCursor() { host_.SetBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    ComputationHost& host_;
};

std::string Int(long long value) { return FormatD(value); }

// Field index of the compound at each position (the non-empty fields in order).
std::vector<int> FieldsOfCompounds(const ComputationHost& host)
{
    std::vector<int> fields;
    for (int k = 0; k < kMaxCompounds; ++k)
        if (!host.FieldText(k).empty()) fields.push_back(k);
    return fields;
}

void WriteCompoundLines(const ComputationHost& host, const Session& session, ResultsDocument& doc)
{
    const CompoundTable& t = session.compounds;
    doc.AddLine("Původní sloučeniny:");
    for (int k = 0; k < kMaxCompounds; ++k) {
        const std::string text = host.FieldText(k);
        if (text.empty()) continue;
        doc.AddLine((k + 1 < 10 ? " " : "") + Int(k + 1) + ". " + text);
    }
    doc.AddLine("");
    doc.AddLine("Matice sloučenin:");
    for (int e = 0; e < t.elementCount; ++e) {
        std::string line = Int(e + 1) + ". " + t.elementNames[std::size_t(e)] + "  ";
        for (int c = 0; c < t.compoundCount; ++c) line += "  " + Int(t.composition[std::size_t(c)][std::size_t(e)]);
        doc.AddLine(std::move(line));
    }
    doc.AddLine("");
    doc.AddLine("Počet sloučenin: " + Int(session.matrixCompoundCount));
    doc.AddLine("Počet nezávislých reakcí: " + Int(session.matrixReactionCount));
}

}  // namespace

bool CheckData(ComputationHost& host, Session& session)
{
    if (!CheckData(static_cast<const CompoundFields&>(host), session.compounds, host, session.notation)) return false;
    session.dataChecked = true;
    session.customMatrixAccepted = false;
    return true;
}

void SwapCompoundFields(ComputationHost& host, Session& session, int a, int b)
{
    const std::string textA = host.FieldText(a);
    const std::string textB = host.FieldText(b);
    SwapCompoundFields(static_cast<CompoundFields&>(host), a, b);
    if (textA != textB) session.dataChecked = false;
}

namespace {

// Exchanges that bring the key compounds to the front settle after one pass
// for real compound sets; a set whose key rows keep moving (the rank decision
// changes with the order) stops here instead of exchanging fields forever.
constexpr int kMaxReorderingPasses = 20;

// One pass of the run; a pass that exchanges compounds starts the next one.
// The unsaved-equation question is asked by the first pass only: its answer
// holds for the whole command.
bool RunPass(ComputationHost& host, Session& session, bool equationQuestionAsked, int reorderingsLeft)
{
    const int p = session.polynomialDegree;
    bool automaticExclusion = false;

    if (!session.dataChecked && !CheckData(host, session)) return false;
    const CompoundTable& table = session.compounds;
    const int n = table.compoundCount;
    const int m = table.elementCount;
    if (n == 0) {
        host.ShowError("Zadejte prosím sloučeniny");
        return false;
    }

    NRMat<double> A(m, n);
    for (int e = 0; e < m; ++e)
        for (int c = 0; c < n; ++c) A[e][c] = double(table.composition[std::size_t(c)][std::size_t(e)]);
    const int r = MatrixRank(A);

    if (p < 0) {
        host.ShowError("Stupeň polynomu nesmí být záporný");
        return false;
    }
    const int N = CountMonomials(p, n);
    if (N < 0) {
        host.ShowError(kTooManyMonomialsMessage);
        return false;
    }
    if (r == n) {
        host.ShowError("Nelze najít dovazavmetrickou matici, výpočet nemůže proběhnout");
        return false;
    }
    if (!equationQuestionAsked && host.AskSaveEquation() == SaveAnswer::Cancel) return false;

    BusyCursor busy(host);
    const int reactions = n - r;
    NRMat<double> S(n, reactions);
    NullSpaceBasis(A, S);
    if (S.Cols() != reactions) {
        // The reduction found another pivot count than the rank: keep the
        // reactions' columns, zero where the basis has none.
        NRMat<double> sized(n, reactions);
        for (int c = 0; c < n; ++c)
            for (int j = 0; j < reactions && j < S.Cols(); ++j) sized[c][j] = S[c][j];
        S = std::move(sized);
    }

    session.autoMatrixLines.clear();
    for (int j = 0; j < reactions; ++j) {
        std::string line;
        for (int c = 0; c < n; ++c) line += FormatG(S[c][j], 4, 6) + " ";
        session.autoMatrixLines.push_back(std::move(line));
    }
    session.matrixCompoundCount = n;
    session.matrixReactionCount = reactions;
    session.customMatrixAccepted = false;

    // The compounds and their composition are in the results before the
    // matrix dialog opens: they are what a typed matrix is checked against.
    session.results = std::make_shared<ResultsDocument>();
    WriteCompoundLines(host, session, *session.results);
    host.ResultsChanged(session.results);

    CustomMatrixRequest request;
    request.groupCaption =
        "Dovazavmetrickou matici můžete změnit za vlastní (velikost " + Int(reactions) + " x " + Int(n) + ")";
    request.description =
        "Počet nezávislých reakcí: " + Int(reactions) + ", počet chemických sloučenin: " + Int(n) + ".";
    request.autoMatrixLines = session.autoMatrixLines;
    request.validate = [&host, &session](const std::string& typed) {
        return ValidateCustomMatrix(session, typed, host.DecimalSeparator());
    };
    session.customMatrixAccepted = host.ShowCustomMatrixDialog(request);
    if (session.customMatrixAccepted)
        for (int c = 0; c < n; ++c)
            for (int j = 0; j < reactions; ++j) S[c][j] = session.customMatrix[std::size_t(c)][std::size_t(j)];

    // Key compounds: the first q independent rows of S must be compounds 0 … q−1.
    const int q = MatrixRank(S);
    NRVec<int> keyRows(q);
    NRVec<int> keyColumns(q);
    IndependentRowsAndColumns(S, keyRows, keyColumns);
    NRMat<double> B(q, q);
    SelectRows(S, keyRows, B);
    bool inFront = true;
    for (int i = 0; i < q; ++i)
        if (keyRows[i] != i) inFront = false;
    if (!inFront) {
        // Positions count only filled fields; exchange the fields that hold them.
        const std::vector<int> fieldOf = FieldsOfCompounds(host);
        for (int j = 0; j < q; ++j) {
            const int k = keyRows[j];
            if (k != j) SwapCompoundFields(host, session, fieldOf[std::size_t(k)], fieldOf[std::size_t(j)]);
        }
        if (reorderingsLeft == 0) {
            host.ShowError("Klíčové sloučeniny se nepodařilo přesunout na začátek, výpočet nemůže proběhnout");
            return false;
        }
        return RunPass(host, session, true, reorderingsLeft - 1);
    }

    NRMat<double> inverse(B);
    NRMat<double> rightHandSides(B);
    gaussj(inverse, rightHandSides);

    PrintRealMatrix(*session.results, S, "Dovazavmetrická matice");
    PrintRealMatrix(*session.results, inverse, "Inverzní matice");

    return RunEquationStage(host, session, StageInput{n, r, p, N, q}, S, inverse, automaticExclusion);
}

}  // namespace

bool RunComputation(ComputationHost& host, Session& session) { return RunPass(host, session, false, kMaxReorderingPasses); }

}  // namespace zv
