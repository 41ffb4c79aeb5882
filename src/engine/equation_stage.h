// The second half of a run: conserved forms, monomial classes with the
// user's exclusions, the equation, its printing and its publishing.
#pragma once

#include <memory>

#include "engine/computation_host.h"
#include "engine/session.h"
#include "exact/rational_matrix.h"
#include "numeric/nr_containers.h"

namespace zv {

struct StageInput {
    int n;  // compounds
    int r;  // rank of the composition matrix
    int p;  // polynomial degree
    int N;  // monomials
    int q;  // key compounds
    // S and the inverse of its key block exactly: S as typed or computed,
    // the inverse as reduced fractions.
    std::shared_ptr<const exact::RationalMatrix> exactS;
    std::shared_ptr<const exact::RationalMatrix> exactInverse;
};

// False when the user stopped the run (ComputationHost::KeepRunning); the
// equation is then not published.
bool RunEquationStage(ComputationHost& host, Session& session, const StageInput& in, const NRMat<double>& S,
                      const NRMat<double>& inverse, bool& automaticExclusion);

}  // namespace zv
