/*
 * Runs the second half of a computation. From the stoichiometric matrix S and the inverse of its
 * key block, it derives the conserved forms, enumerates the exponent combinations of degree p, and
 * groups the monomials into classes by their weights. It then lets the user pick one excluded
 * monomial per class, or picks them automatically, and turns the resulting pairs into the printed
 * and published equation. DegreeDifferenceRows lets the results document print the rows of "Matice
 * L12" on demand from a shared MonomialWeights. host.KeepRunning is polled between costly steps,
 * and a false answer ends the stage with false before anything is published.
 */
#include "engine/equation_stage.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/degree_hint.h"
#include "engine/equation_legend.h"
#include "engine/equation_text.h"
#include "engine/monomial_classes.h"
#include "engine/monomial_weights.h"
#include "engine/reaction_lines.h"
#include "numeric/exponent_combinations.h"
#include "report/matrix_printing.h"

namespace zv {
namespace {

// The rows of "Matice L12", each formed from the monomial weights when shown.
class DegreeDifferenceRows : public ResultsBlock {
public:
    // Shares ownership of the weights, so the block stays usable after RunEquationStage returns.
    explicit DegreeDifferenceRows(std::shared_ptr<const MonomialWeights> weights) : weights_(std::move(weights)) {}
    std::int64_t LineCount() const override { return weights_->Count(); }
    std::string Line(std::int64_t i) const override
    {
        std::string line;
        weights_->AppendPrintedRow(line, int(i));
        return line;
    }
    void Lines(std::int64_t first, std::int64_t count,
               const std::function<void(std::string_view)>& out) const override
    {
        // One buffer sized by PrintedRowRoom and one scratch are reused for every row in the
        // range. Each view passed to out is overwritten by the next row, so it is valid only
        // during that call.
        std::vector<char> line(weights_->PrintedRowRoom());
        MonomialWeights::PrintScratch scratch;
        for (std::int64_t i = first; i < first + count; ++i) {
            const char* end = weights_->WritePrintedRow(line.data(), int(i), scratch);
            out(std::string_view(line.data(), std::size_t(end - line.data())));
        }
    }
    void LineSlices(std::int64_t first, std::int64_t count, std::int64_t column, std::int64_t width,
                    const LineSliceSink& out) const override
    {
        MonomialWeights::PrintScratch scratch;
        std::string slice;
        for (std::int64_t i = first; i < first + count; ++i) {
            const std::int64_t length = weights_->PrintedRowSlice(int(i), column, width, scratch, slice);
            out(slice, length);
        }
    }

private:
    std::shared_ptr<const MonomialWeights> weights_;
};

// Builds one row per pair from E's exponent rows: the kept monomial when keep is true, otherwise
// the excluded one.
NRMat<int> PairMatrix(const NRMat<int>& E, const std::vector<MonomialPair>& pairs, bool keep)
{
    NRMat<int> M(int(pairs.size()), E.Cols());
    for (int i = 0; i < M.Rows(); ++i) {
        const int monomial = keep ? pairs[std::size_t(i)].keep : pairs[std::size_t(i)].excluded;
        for (int k = 0; k < E.Cols(); ++k) M[i][k] = E[monomial][k];
    }
    return M;
}

std::vector<int> Row(const NRMat<int>& E, int monomial)
{
    return std::vector<int>(E[monomial], E[monomial] + E.Cols());
}

}  // namespace

bool RunEquationStage(ComputationHost& host, Session& session, const StageInput& in, const NRMat<double>& S,
                      const NRMat<double>& inverse, bool& automaticExclusion)
{
    ResultsDocument& doc = *session.results;
    const int n = in.n;
    const int q = in.q;

    // Conserved forms: row c ≥ q of Nás1 is x_c + Σ_i omega[i][c]·x_i.
    NRMat<double> omega(n - in.r, n);
    NRMat<double> nas1(n, n);
    NRMat<double> nas2(n, n);
    for (int c = q; c < n; ++c) {
        for (int i = 0; i < q; ++i) {
            double sum = 0.0;
            for (int k = 0; k < q; ++k) sum += S[c][k] * inverse[k][i];
            omega[i][c] = -sum;
        }
    }
    // nas1 and nas2 receive the same entries: for each row c ≥ q, omega's column c in the first q
    // places and 1 on the diagonal.
    for (int c = q; c < n; ++c) {
        for (int i = 0; i < q; ++i) nas1[c][i] = omega[i][c];
        for (int i = 0; i < q; ++i) nas2[c][i] = omega[i][c];
    }
    for (int c = q; c < n; ++c) {
        nas1[c][c] = 1.0;
        nas2[c][c] = 1.0;
    }
    PrintRealMatrix(doc, omega, "Matice omega");
    PrintRealMatrix(doc, nas1, "Matice Nás1");
    PrintRealMatrix(doc, nas2, "Matice Nás2");

    NRMat<int> E(in.N, n);
    // Fills one row of E per exponent combination for n compounds and degree p; E was sized by
    // in.N.
    ExponentCombinations(n, in.p, E);
    PrintIntMatrix(doc, E, "Matice Kombinací");

    // q is passed as the first form row, the same way FirstDegreeWithTerms builds its classes from
    // nas1 and nas2.
    auto weights = std::make_shared<const MonomialWeights>(E, nas1, nas2, q);
    doc.AddLine("");
    doc.AddLine("Matice L12:");
    doc.AddBlock(std::make_shared<DegreeDifferenceRows>(weights));

    if (!host.KeepRunning()) return false;
    MonomialClasses classes = FindClasses(*weights);
    if (!host.KeepRunning()) return false;
    // Only non-empty classes are counted, so classNumber and classCount give the user the same "k
    // of total" numbering.
    const int classCount = int(std::count_if(classes.members.begin(), classes.members.end(),
                                             [](const std::vector<int>& members) { return !members.empty(); }));
    int classNumber = 0;
    for (const std::vector<int>& members : classes.members) {
        if (members.empty()) continue;
        ++classNumber;
        // Once automatic exclusion is on, later classes are still numbered but no longer asked
        // about.
        if (automaticExclusion) continue;
        if (!host.KeepRunning()) return false;
        std::vector<std::string> items;
        for (int monomial : members) items.push_back(VectorItemText(E, monomial));
        const int chosen = host.ChooseExcludedVector(items, classNumber, classCount);
        // A choice out of range, such as −1, switches the rest of the run to automatic exclusion.
        // automaticExclusion is a reference, so the caller sees the switch.
        if (chosen < 0 || chosen >= int(members.size()))
            automaticExclusion = true;
        else
            classes.labels[std::size_t(members[std::size_t(chosen)])] = kExcludedLabel;
    }
    // With automatic exclusion, the labels the user set for earlier classes are not used.
    const std::vector<MonomialPair> pairs =
        automaticExclusion ? AutomaticPairs(*weights) : ExcludedPairs(*weights, classes.labels);
    if (!host.KeepRunning()) return false;
    PrintIntMatrix(doc, PairMatrix(E, pairs, true), "Matice VT");
    PrintIntMatrix(doc, PairMatrix(E, pairs, false), "Matice VX");

    std::vector<ExponentPair> exponentPairs;
    exponentPairs.reserve(pairs.size());
    for (const MonomialPair& pair : pairs) exponentPairs.push_back({Row(E, pair.keep), Row(E, pair.excluded)});
    // The legend says what the a_i are and which reaction each K_j belongs
    // to, so the document reads on its own; an equation without terms says
    // which degree gives some. It follows in the room kept for it, so the
    // long equation is not moved.
    const std::vector<std::string> compounds = FilledFieldTexts(host);
    std::vector<StyledText> legendParagraphs;
    // No pairs means an equation without terms, so the hint searches higher degrees and still
    // stops when the host says so.
    if (pairs.empty()) {
        const std::optional<int> degreeWithTerms =
            FirstDegreeWithTerms(n, in.p, nas1, nas2, q, [&host] { return host.KeepRunning(); });
        legendParagraphs.push_back(NoTermsHint(in.p, degreeWithTerms));
    }
    legendParagraphs.push_back(ReactionLines(compounds, *in.exactS, S, q, host.DecimalSeparator()));
    const StyledText legend = EquationLegend(compounds, in.p, legendParagraphs);
    if (!host.KeepRunning()) return false;
    // LegendRunCount reserves room for the legend in the runs, so WithLegend need not move them.
    // The exact inverse is passed only when session.exponentFractions is set.
    EquationText text = BuildEquationText(n, q, exponentPairs, inverse, host.DecimalSeparator(), LegendRunCount(legend),
                                          session.exponentFractions ? in.exactInverse.get() : nullptr);
    if (!host.KeepRunning()) return false;
    for (std::string& line : text.memoLines) doc.AddLine(std::move(line));
    // The results are announced before the equation is published, with one more stop check in
    // between.
    host.ResultsChanged(session.results);
    if (!host.KeepRunning()) return false;
    host.PublishEquation(WithLegend(std::move(text.runs), legend));
    return true;
}

}  // namespace zv
