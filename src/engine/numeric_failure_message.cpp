/*
 * Builds the Czech message for a run stopped by a NumericError: a fixed lead-in, the Czech name of
 * the error's kind, the error's own what() text in parentheses, and a note that nothing was
 * changed.
 */
#include "engine/numeric_failure_message.h"

namespace zv {
namespace {

const char* CzechName(NumericError::Kind kind)
{
    switch (kind) {
    case NumericError::Kind::NoConvergence: return "rozklad na singulární hodnoty nekonvergoval";
    case NumericError::Kind::SingularMatrix: return "matici klíčových sloučenin nelze invertovat";
    case NumericError::Kind::OutOfRange: return "prvky inverzní matice jsou mimo rozsah čísel v plovoucí čárce";
    }
    // Reached only by a kind value outside the three enumerators, since each case returns.
    return "neznámá numerická chyba";
}

}  // namespace

std::string NumericFailureMessage(const NumericError& error)
{
    return std::string("Výpočet skončil numerickou chybou: ") + CzechName(error.kind()) + " (" + error.what() +
           ").\nVzorce, dosavadní rovnice i mezivýsledky zůstaly beze změny.";
}

}  // namespace zv
