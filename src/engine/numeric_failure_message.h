// What the window says when a run stops at a numerical failure.
#pragma once

#include <string>

#include "numeric/numeric_error.h"

namespace zv {

// The failure named in Czech with the routine's own message, and what is left.
std::string NumericFailureMessage(const NumericError& error);

}  // namespace zv
