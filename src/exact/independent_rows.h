// The rows that first raise the rank of the leading rows, exactly.
#pragma once

#include <vector>

#include "exact/rational_matrix.h"

namespace zv::exact {

// Row i is taken when rows 0 … i have a higher rank than rows 0 … i−1: the
// earliest rows spanning the row space, ascending, as many as the rank.
std::vector<int> FirstIndependentRows(const RationalMatrix& M);

}  // namespace zv::exact
