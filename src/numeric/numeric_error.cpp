/*
 * Gives each NumericError kind its fixed message and hands it to std::runtime_error, so what()
 * returns that text.
 */
#include "numeric/numeric_error.h"

namespace zv {
namespace {

const char* MessageOf(NumericError::Kind kind)
{
    switch (kind) {
    case NumericError::Kind::NoConvergence: return "no convergence in 30 svdcmp iterations";
    case NumericError::Kind::SingularMatrix: return "gaussj: Singular Matrix";
    case NumericError::Kind::OutOfRange: return "inverse matrix out of the range of doubles";
    }
    // Only a value outside the three enumerators gets here.
    return "numerical error";
}

}  // namespace

NumericError::NumericError(Kind kind) : std::runtime_error(MessageOf(kind)), kind_(kind) {}

}  // namespace zv
