#include "engine/degree_limit.h"

#include "numeric/exponent_combinations.h"
#include "report/printf_format.h"

namespace zv {
namespace {

// "sloučenina" after "pro" (accusative), in the form its number asks for.
const char* CompoundsWord(int count)
{
    if (count == 1) return "sloučeninu";
    if (count >= 2 && count <= 4) return "sloučeniny";
    return "sloučenin";
}

}  // namespace

std::string LargestDegreeSentence(int compoundCount)
{
    return "Pro " + FormatD(compoundCount) + " " + CompoundsWord(compoundCount) + " je nejvyšší možný stupeň " +
           FormatD(LargestDegree(compoundCount)) + ".";
}

}  // namespace zv
