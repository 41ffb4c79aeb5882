// One computation run: from the compound fields to the published equation.
#pragma once

#include "engine/computation_host.h"
#include "engine/session.h"

namespace zv {

// The data check as the menu runs it: sets dataChecked and clears
// customMatrixAccepted on success.
bool CheckData(ComputationHost& host, Session& session);

// True when the run went through to the published equation; false after a
// message, a Cancel at the unsaved-equation question, or when the user
// stopped it. A numerical failure throws NumericError after the fields have
// their texts of before the run again and the earlier results have been
// handed back to the host.
bool RunComputation(ComputationHost& host, Session& session);

// Exchanges the texts of fields a and b, clearing dataChecked when that changes anything.
void SwapCompoundFields(ComputationHost& host, Session& session, int a, int b);

}  // namespace zv
