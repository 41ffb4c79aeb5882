// The failure of a numerical routine, reported to its caller: a singular
// value decomposition that does not converge, a matrix that cannot be
// inverted. The routine's own message is what() ("gaussj: Singular Matrix").
#pragma once

#include <stdexcept>

namespace zv {

class NumericError : public std::runtime_error {
public:
    enum class Kind {
        NoConvergence,   // "no convergence in 30 svdcmp iterations"
        SingularMatrix,  // "gaussj: Singular Matrix"
        OutOfRange,      // an inverse whose entries no double holds
    };
    explicit NumericError(Kind kind);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

}  // namespace zv
