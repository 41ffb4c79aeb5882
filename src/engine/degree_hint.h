// Why an equation has no term, and which degree would give it one.
#pragma once

#include <functional>
#include <optional>

#include "numeric/nr_containers.h"
#include "rtf/styled_run.h"

namespace zv {

// The lowest degree above degree whose monomials fall into a class of
// equivalent ones (and so give the equation a term), trying ever higher
// degrees while their monomials stay within the limit. conserved1 and
// conserved2 are the run's conserved forms from row firstForm on, as the
// equation stage builds its classes from them. None when no degree within
// the limit gives a term, or when keepRunning says stop.
std::optional<int> FirstDegreeWithTerms(int compoundCount, int degree, const NRMat<double>& conserved1,
                                        const NRMat<double>& conserved2, int firstForm,
                                        const std::function<bool()>& keepRunning);

// "Při stupni p = 2 nemá rovnice žádný člen; zvyšte stupeň polynomu (první
// členy dává p = 3)." as one paragraph; without a degree found the bracket is
// left out.
StyledText NoTermsHint(int degree, std::optional<int> firstDegreeWithTerms);

}  // namespace zv
