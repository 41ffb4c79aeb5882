// placeholder until the driver lands
#include "engine/computation_driver.h"
namespace zv {
bool CheckData(ComputationHost&, Session&) { return false; }
bool RunComputation(ComputationHost&, Session&) { return false; }
void SwapCompoundFields(ComputationHost&, Session&, int, int) {}
}  // namespace zv
