/*
 * Writes a banner, the message and a closing line to standard error, flushing after each, then
 * ends the process with exit code 1.
 */
#include "numeric/numeric_fatal_error.h"

#include <cstdio>
#include <cstdlib>

namespace zv {

void NumericFatalError(const std::string& message)
{
    std::fprintf(stderr, "Numerical Recipes run-time error...\n");
    std::fflush(stderr);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::fflush(stderr);
    std::fprintf(stderr, "...now exiting to system...\n");
    std::fflush(stderr);
    std::exit(1);
}

}  // namespace zv
