// The FLINT matrices behind IntegerMatrix and RationalMatrix. Included only by
// the sources of this folder: nothing above the exact layer sees FLINT.
#pragma once

#include <optional>
#include <string>

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

#include "exact/integer_matrix.h"
#include "exact/rational_matrix.h"

namespace zv::exact {

struct IntegerMatrix::Impl {
    Impl(int rows, int cols) { fmpz_mat_init(m, rows, cols); }
    Impl(const Impl& other) { fmpz_mat_init_set(m, other.m); }
    Impl& operator=(const Impl&) = delete;
    ~Impl() { fmpz_mat_clear(m); }
    fmpz_mat_t m;
};

struct RationalMatrix::Impl {
    Impl(int rows, int cols) { fmpq_mat_init(m, rows, cols); }
    Impl(const Impl& other) { fmpq_mat_init_set(m, other.m); }
    Impl& operator=(const Impl&) = delete;
    ~Impl() { fmpq_mat_clear(m); }
    fmpq_mat_t m;
};

// A FLINT integer that cleans up after itself.
class Fmpz {
public:
    Fmpz() { fmpz_init(value_); }
    Fmpz(const Fmpz&) = delete;
    Fmpz& operator=(const Fmpz&) = delete;
    ~Fmpz() { fmpz_clear(value_); }
    fmpz* get() { return value_; }
    const fmpz* get() const { return value_; }

private:
    fmpz_t value_;
};

// The decimal digits of an integer.
std::string DecimalText(const fmpz* value);
// The integer as a double when the double holds it exactly.
std::optional<double> ExactDouble(const fmpz* value);
std::optional<long long> ToLongLong(const fmpz* value);
// The nearest double, ties to even; ±infinity beyond the range of doubles.
double NearestDouble(const fmpz* value);

}  // namespace zv::exact
