// The largest run the program accepts, computed once per benchmark program:
// H2, O2, H2O, H2O2 at degree 27, with "Automaticky" everywhere. Its results
// hold "Matice L12" of 31,465 rows; its equation over half a million runs.
#pragma once

#include <cstdlib>

#include "engine/computation_driver.h"
#include "scripted_host.h"

namespace zv::bench {

inline const testing::ScriptedHost& LargestRun()
{
    static const testing::ScriptedHost host = [] {
        testing::ScriptedHost run({"H2", "O2", "H2O", "H2O2"});
        Session session;
        session.polynomialDegree = 27;
        if (!RunComputation(run, session) || !run.equation) std::abort();
        return run;
    }();
    return host;
}

}  // namespace zv::bench
