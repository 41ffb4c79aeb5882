/*
 * Writes one line per reaction column of the stoichiometric matrix, naming its equilibrium
 * constant and the reaction. ReactionLines loops over the columns and calls AppendSide twice per
 * line: first for the compounds with negative exact coefficients, then for the positive ones.
 */
#include "engine/reaction_lines.h"

#include "engine/formula_runs.h"
#include "engine/general_number.h"
#include "engine/legend_runs.h"

namespace zv {
namespace {

constexpr const char* kNoBreakSpace = "\u00A0";

// The compounds on one side of reaction j: sign −1 the left, +1 the right.
void AppendSide(StyledText& line, const std::vector<std::string>& compounds, const exact::RationalMatrix& exactS,
                const NRMat<double>& S, int j, int sign, char decimalSeparator)
{
    bool first = true;
    // The loop also stops at S.Rows(), so compounds beyond the rows of S are never named.
    for (std::size_t c = 0; c < compounds.size() && int(c) < S.Rows(); ++c) {
        std::string exact = exactS.Text(int(c), j);  // "-4", "1/2"
        // The sign is read from the exact text, not from the double, so a rounded value cannot
        // move a compound to the wrong side; zeros and the other side's compounds are skipped.
        const bool negative = exact.front() == '-';
        if (exact == "0" || negative != (sign < 0)) continue;
        if (negative) exact.erase(0, 1);
        if (!first) line.push_back(PlainRun(" + "));
        first = false;
        // Whole numbers keep all their digits from exactS. A fraction prints the double times
        // sign: S = −0.5 on the left side (sign −1) gives 0.5, written as 0,5 with a comma
        // separator.
        const std::string coefficient =
            exact.find('/') == std::string::npos ? exact : GeneralNumber(S[int(c)][j] * sign, decimalSeparator);
        if (coefficient != "1") line.push_back(PlainRun(coefficient + kNoBreakSpace));
        const StyledText formula = FormulaRuns(compounds[c]);
        line.insert(line.end(), formula.begin(), formula.end());
    }
}

}  // namespace

StyledText ReactionLines(const std::vector<std::string>& compounds, const exact::RationalMatrix& exactS,
                         const NRMat<double>& S, int reactionCount, char decimalSeparator)
{
    StyledText lines;
    for (int j = 0; j < reactionCount; ++j) {
        if (j > 0) lines.push_back(PlainRun("\n"));
        AppendIndexedName(lines, "K", j + 1);
        lines.push_back(WordsRun(" je rovnovážná konstanta reakce "));
        AppendSide(lines, compounds, exactS, S, j, -1, decimalSeparator);
        lines.push_back(PlainRun(" \u21CC "));
        AppendSide(lines, compounds, exactS, S, j, +1, decimalSeparator);
    }
    return lines;
}

}  // namespace zv
