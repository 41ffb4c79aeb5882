// The monomial an exponent vector of the vector exclusion dialog stands for,
// written with the compounds' formulas: " 2 1 0" over H2, O2, H2O is
// "[H2]²·[O2]".
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace zv::gui {

// vectorText: the exponents, each after a blank, as the dialog lists them;
// compounds: the formulas in the order of the exponents. A compound without a
// formula is a₁, a₂ …; the vector of zeros is "1".
QString MonomialText(const QString& vectorText, const std::vector<std::string>& compounds);

}  // namespace zv::gui
