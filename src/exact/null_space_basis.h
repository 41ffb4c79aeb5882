// The integer basis of the null space of an integer matrix, exactly: the
// reactions among compounds whose composition is the matrix.
#pragma once

#include "exact/integer_matrix.h"

namespace zv::exact {

// For A with n rows and m columns: m rows and one column per free column of
// the reduced row echelon form of A, in ascending order of the free columns.
// The column of free column f is the null vector with the free variables
// other than f at 0, scaled to whole numbers without a common divisor and
// positive at f.
IntegerMatrix PrimitiveNullSpaceBasis(const IntegerMatrix& A);

}  // namespace zv::exact
