// The second half of a run: conserved forms, monomial classes with the
// user's exclusions, the equation, its printing and its publishing.
#pragma once

#include "engine/computation_host.h"
#include "engine/session.h"
#include "numeric/nr_containers.h"

namespace zv {

struct StageInput {
    int n;  // compounds
    int r;  // rank of the composition matrix
    int p;  // polynomial degree
    int N;  // monomials
    int q;  // key compounds
};

// False when the user stopped the run (ComputationHost::KeepRunning); the
// equation is then not published.
bool RunEquationStage(ComputationHost& host, Session& session, const StageInput& in, const NRMat<double>& S,
                      const NRMat<double>& inverse, bool& automaticExclusion);

}  // namespace zv
