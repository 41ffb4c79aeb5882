// A dense matrix of rational numbers, each kept as a reduced fraction: typed
// stoichiometric matrices (decimals are fractions) and exact inverses.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/integer_matrix.h"

namespace zv::exact {

class RationalMatrix {
public:
    // rows × cols zeros.
    RationalMatrix(int rows, int cols);
    explicit RationalMatrix(const IntegerMatrix& integers);
    RationalMatrix(const RationalMatrix& other);
    RationalMatrix(RationalMatrix&& other) noexcept;
    RationalMatrix& operator=(const RationalMatrix& other);
    RationalMatrix& operator=(RationalMatrix&& other) noexcept;
    ~RationalMatrix();

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }

    // numerator / denominator, reduced; the denominator must not be 0.
    void Set(int i, int j, long long numerator, long long denominator = 1);
    // The exact binary value of a finite double; false (the entry unchanged)
    // for infinities and non-numbers.
    bool SetDouble(int i, int j, double value);
    // A decimal number as written: [+-]? digits [separator digits]
    // ([eE] [+-]? digits)?, also "2." and ".5"; false (the entry unchanged)
    // for other text or an exponent beyond ±100000.
    bool SetDecimal(int i, int j, std::string_view text, char separator = '.');

    // The reduced fraction: the sign is the numerator's, the denominator is
    // positive (1 for an integer).
    std::string NumeratorText(int i, int j) const;
    std::string DenominatorText(int i, int j) const;
    // "-1/4", or "3" for an integer.
    std::string Text(int i, int j) const;
    // Numerator and denominator when both fit a long long.
    std::optional<std::pair<long long, long long>> Fraction(int i, int j) const;
    // The double nearest to the entry (ties to even); ±infinity beyond the
    // range of doubles, 0 below it.
    double NearestDouble(int i, int j) const;

    bool IsZero() const;
    bool operator==(const RationalMatrix& other) const;
    int Rank() const;
    // this · other; the inner sizes must agree.
    RationalMatrix Times(const RationalMatrix& other) const;
    // The inverse of a square matrix; none when it is singular or not square.
    std::optional<RationalMatrix> Inverse() const;
    // The given rows, in the given order.
    RationalMatrix SelectRows(const std::vector<int>& rows) const;

    // FLINT's matrix, for the sources of the exact layer (exact/flint_impl.h).
    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    int rows_;
    int cols_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zv::exact
