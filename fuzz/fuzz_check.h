// What the fuzz targets share: a check that ends the run as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "io/text_encoding.h"

namespace zv::fuzz {

// A broken expectation is a finding: libFuzzer saves the input that caused it.
inline void Check(bool condition, const char* what)
{
    if (condition) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline bool IsValidUtf8(std::string_view text) { return ValidUtf8(text) == text; }

}  // namespace zv::fuzz
