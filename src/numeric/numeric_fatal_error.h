// The single failure path of the numerical core: three lines on standard
// error, then the process ends with exit code 1.
#pragma once

#include <string>

namespace zv {

[[noreturn]] void NumericFatalError(const std::string& message);

}  // namespace zv
