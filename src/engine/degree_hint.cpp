#include "engine/degree_hint.h"

#include <algorithm>

#include "engine/legend_runs.h"
#include "engine/monomial_classes.h"
#include "engine/monomial_weights.h"
#include "numeric/exponent_combinations.h"
#include "report/printf_format.h"

namespace zv {
namespace {

// Among the monomials of degree at most top, the lowest degree at which one
// has an equivalent: a class of equivalent monomials gives the equation a
// term from the degree of its second lowest member on, since the classes at
// a lower degree hold the same monomials' equivalences restricted to it.
std::optional<int> LowestDegreeWithTerms(int n, int top, const NRMat<double>& conserved1,
                                         const NRMat<double>& conserved2, int firstForm)
{
    NRMat<int> E(CountMonomials(top, n), n);
    ExponentCombinations(n, top, E);
    const MonomialClasses classes = FindClasses(MonomialWeights(E, conserved1, conserved2, firstForm));
    std::optional<int> lowest;
    for (const std::vector<int>& members : classes.members) {
        if (members.size() < 2) continue;
        std::vector<int> degrees;
        for (const int monomial : members) {
            int total = 0;
            for (int c = 0; c < n; ++c) total += E[monomial][c];
            degrees.push_back(total);
        }
        std::nth_element(degrees.begin(), degrees.begin() + 1, degrees.end());
        if (!lowest || degrees[1] < *lowest) lowest = degrees[1];
    }
    return lowest;
}

StyledRun Equals(int value) { return PlainRun(kNoBreakEquals + FormatD(value)); }

}  // namespace

std::optional<int> FirstDegreeWithTerms(int compoundCount, int degree, const NRMat<double>& conserved1,
                                        const NRMat<double>& conserved2, int firstForm,
                                        const std::function<bool()>& keepRunning)
{
    const int highest = LargestDegree(compoundCount);
    // Degrees 1, 2, 4, … above: the search costs about as much as its last
    // step, however far the answer lies.
    for (int step = 1; degree + step / 2 < highest; step *= 2) {
        if (!keepRunning()) return std::nullopt;
        const int top = std::min(highest, degree + step);
        if (const std::optional<int> lowest =
                LowestDegreeWithTerms(compoundCount, top, conserved1, conserved2, firstForm))
            return std::max(*lowest, degree + 1);
    }
    return std::nullopt;
}

StyledText NoTermsHint(int degree, std::optional<int> firstDegreeWithTerms)
{
    StyledText hint = {WordsRun("Při stupni "), ItalicRun("p"), Equals(degree),
                       WordsRun(" nemá rovnice žádný člen; zvyšte stupeň polynomu")};
    if (firstDegreeWithTerms) {
        hint.push_back(WordsRun(" (první členy dává "));
        hint.push_back(ItalicRun("p"));
        hint.push_back(Equals(*firstDegreeWithTerms));
        hint.push_back(WordsRun(")."));
    } else {
        hint.push_back(WordsRun("."));
    }
    return hint;
}

}  // namespace zv
