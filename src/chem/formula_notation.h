// Which formula notation the data check reads: the classic one (symbols and
// counts only) or the extended one with groups, hydrates and charges.
#pragma once

namespace zv {

enum class FormulaNotation { Classic, Extended };

}  // namespace zv
