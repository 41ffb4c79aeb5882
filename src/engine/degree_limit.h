// The refusal of a degree whose monomials are too many, and the sentence that
// tells the largest degree the number of compounds allows.
#pragma once

#include <string>

namespace zv {

inline constexpr const char* kTooManyMonomialsMessage = "Příliš mnoho rovnic a vysoký stupeň polynomu";

// "Pro 20 sloučenin je nejvyšší možný stupeň 4." ("1 sloučeninu", "2 sloučeniny").
// compoundCount ≥ 1.
std::string LargestDegreeSentence(int compoundCount);

}  // namespace zv
