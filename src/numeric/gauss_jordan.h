// Gauss–Jordan inversion with full pivoting.
#pragma once

#include "numeric/nr_containers.h"

namespace zv {

// a (n × n) is replaced by its inverse (entries below 1e-10 cleared);
// b (n × q) by a⁻¹·b. An exactly zero pivot throws NumericError (SingularMatrix).
void gaussj(NRMat<double>& a, NRMat<double>& b);

}  // namespace zv
