#include "engine/computation_driver.h"

#include "chem/data_check.h"
#include "engine/custom_matrix.h"
#include "engine/degree_limit.h"
#include "engine/equation_stage.h"
#include "engine/exact_checks.h"
#include "numeric/exponent_combinations.h"
#include "numeric/independent_rows.h"
#include "numeric/numeric_error.h"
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

// The key compounds are chosen by exact rank, so exchanges that bring them to
// the front settle in one pass; the limit guards against a host that hands
// another matrix to every pass.
constexpr int kMaxReorderingPasses = 20;

struct PassState {
    bool equationQuestionAsked = false;  // asked by the first pass; its answer holds for the command
    int reorderingsLeft = kMaxReorderingPasses;
    bool keyCompoundsChosenExactly = false;  // in this pass or one that exchanged fields before it
};

// One pass of the run; a pass that exchanges compounds starts the next one.
bool RunPass(ComputationHost& host, Session& session, PassState state)
{
    const int p = session.polynomialDegree;
    bool automaticExclusion = false;

    if (!session.dataChecked && !CheckData(host, session)) return false;
    const CompoundTable& table = session.compounds;
    const int n = table.compoundCount;
    if (n == 0) {
        host.ShowError("Zadejte prosím sloučeniny");
        return false;
    }

    const NRMat<double> A = CompositionMatrix(table);
    const exact::IntegerMatrix exactA = ExactCompositionMatrix(table);
    const CheckedRank rank = CompositionRank(A, exactA);
    const int r = rank.rank;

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
    if (!state.equationQuestionAsked && host.AskSaveEquation() == SaveAnswer::Cancel) return false;

    BusyCursor busy(host);
    const int reactions = n - r;
    AutomaticMatrix automatic = AutomaticStoichiometricMatrix(A, exactA, reactions);
    if (session.smallestWholeNumbers) {
        // Water as 2 H2 + O2 ⇌ 2 H2O: the reactions whose constants are tabulated.
        automatic.exactS = automatic.exactS.PrimitiveColumns();
        automatic.S = NearestDoubles(automatic.exactS);
    }
    NRMat<double>& S = automatic.S;

    session.autoMatrixLines = OfferedMatrixLines(automatic.exactS);
    session.matrixCompoundCount = n;
    session.matrixReactionCount = reactions;
    session.customMatrixAccepted = false;

    // The compounds and their composition are in the results before the
    // matrix dialog opens: they are what a typed matrix is checked against.
    session.results = std::make_shared<ResultsDocument>();
    ResultsDocument& doc = *session.results;
    WriteCompoundLines(host, session, doc);
    if (rank.exactTookOver) doc.AddLine(kExactRankLine);
    if (automatic.exactTookOver) doc.AddLine(kExactAutomaticMatrixLine);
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
    auto exactS = std::make_shared<exact::RationalMatrix>(automatic.exactS);
    if (session.customMatrixAccepted) {
        for (int c = 0; c < n; ++c)
            for (int j = 0; j < reactions; ++j) S[c][j] = session.customMatrix[std::size_t(c)][std::size_t(j)];
        *exactS = session.customMatrixExact;
    }

    // Key compounds: the first q independent rows of S must be compounds 0 … q−1.
    const KeyCompounds key = FindKeyCompounds(S, *exactS);
    state.keyCompoundsChosenExactly = state.keyCompoundsChosenExactly || key.exactTookOver;
    const int q = int(key.rows.size());
    bool inFront = true;
    for (int i = 0; i < q; ++i)
        if (key.rows[std::size_t(i)] != i) inFront = false;
    if (!inFront) {
        // Positions count only filled fields; exchange the fields that hold them.
        const std::vector<int> fieldOf = FieldsOfCompounds(host);
        for (int j = 0; j < q; ++j) {
            const int k = key.rows[std::size_t(j)];
            if (k != j) SwapCompoundFields(host, session, fieldOf[std::size_t(k)], fieldOf[std::size_t(j)]);
        }
        if (state.reorderingsLeft == 0) {
            host.ShowError("Klíčové sloučeniny se nepodařilo přesunout na začátek, výpočet nemůže proběhnout");
            return false;
        }
        state.equationQuestionAsked = true;
        --state.reorderingsLeft;
        return RunPass(host, session, state);
    }
    if (state.keyCompoundsChosenExactly) doc.AddLine(kExactKeyCompoundsLine);

    NRVec<int> keyRows(q);
    for (int i = 0; i < q; ++i) keyRows[i] = key.rows[std::size_t(i)];
    NRMat<double> B(q, q);
    SelectRows(S, keyRows, B);
    KeyBlockInverse inverse = InvertKeyBlock(B, exactS->SelectRows(key.rows));

    PrintRealMatrix(doc, S, "Dovazavmetrická matice");
    PrintRealMatrix(doc, inverse.inverse, "Inverzní matice");
    if (inverse.exactTookOver) doc.AddLine(kExactInverseLine);

    auto exactInverse = std::make_shared<const exact::RationalMatrix>(std::move(inverse.exactInverse));
    const StageInput input{n, r, p, N, q, std::move(exactS), std::move(exactInverse)};
    return RunEquationStage(host, session, input, S, inverse.inverse, automaticExclusion);
}

}  // namespace

bool RunComputation(ComputationHost& host, Session& session)
{
    // A numerical failure hands back what the run changed: the order of the
    // compound fields and the results document of before the run. The
    // equation is published only at the end of a run anyway.
    std::array<std::string, kMaxCompounds> fieldsBefore;
    for (int k = 0; k < kMaxCompounds; ++k) fieldsBefore[std::size_t(k)] = host.FieldText(k);
    const std::shared_ptr<ResultsDocument> earlierResults = session.results;
    try {
        return RunPass(host, session, PassState{});
    } catch (const NumericError&) {
        for (int k = 0; k < kMaxCompounds; ++k) {
            if (host.FieldText(k) == fieldsBefore[std::size_t(k)]) continue;
            host.SetFieldText(k, fieldsBefore[std::size_t(k)]);
            session.dataChecked = false;
        }
        if (session.results != earlierResults) {
            session.results = earlierResults;
            host.ResultsChanged(session.results);
        }
        throw;
    }
}

}  // namespace zv
