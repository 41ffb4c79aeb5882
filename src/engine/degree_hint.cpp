#include "engine/degree_hint.h"

#include <algorithm>

#include "engine/monomial_classes.h"
#include "engine/monomial_weights.h"
#include "numeric/exponent_combinations.h"
#include "report/printf_format.h"

namespace zv {
namespace {

// True when some monomial of degree at most p has an equivalent: the
// classes, as the equation stage finds them, are not all empty.
bool HasTerms(int n, int p, const NRMat<double>& conserved1, const NRMat<double>& conserved2, int firstForm)
{
    NRMat<int> E(CountMonomials(p, n), n);
    ExponentCombinations(n, p, E);
    const MonomialClasses classes = FindClasses(MonomialWeights(E, conserved1, conserved2, firstForm));
    return std::any_of(classes.members.begin(), classes.members.end(),
                       [](const std::vector<int>& members) { return members.size() > 1; });
}

StyledRun Words(std::string text) { return {std::move(text), VerticalPosition::Baseline, false, false, true}; }
StyledRun Italic(std::string text) { return {std::move(text), VerticalPosition::Baseline, false, true}; }
StyledRun Equals(int value) { return {" = " + FormatD(value)}; }

}  // namespace

std::optional<int> FirstDegreeWithTerms(int compoundCount, int degree, const NRMat<double>& conserved1,
                                        const NRMat<double>& conserved2, int firstForm,
                                        const std::function<bool()>& keepRunning)
{
    for (int p = degree + 1; CountMonomials(p, compoundCount) >= 0; ++p) {
        if (!keepRunning()) return std::nullopt;
        if (HasTerms(compoundCount, p, conserved1, conserved2, firstForm)) return p;
    }
    return std::nullopt;
}

StyledText NoTermsHint(int degree, std::optional<int> firstDegreeWithTerms)
{
    StyledText hint = {Words("Při stupni "), Italic("p"), Equals(degree),
                       Words(" nemá rovnice žádný člen; zvyšte stupeň polynomu")};
    if (firstDegreeWithTerms) {
        hint.push_back(Words(" (první členy dává "));
        hint.push_back(Italic("p"));
        hint.push_back(Equals(*firstDegreeWithTerms));
        hint.push_back(Words(")."));
    } else {
        hint.push_back(Words("."));
    }
    return hint;
}

}  // namespace zv
