// A dense matrix of integers of any size, for exact linear algebra: the
// composition matrix and integer stoichiometric matrices.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zv::exact {

class IntegerMatrix {
public:
    // rows × cols zeros.
    IntegerMatrix(int rows, int cols);
    IntegerMatrix(const IntegerMatrix& other);
    IntegerMatrix(IntegerMatrix&& other) noexcept;
    IntegerMatrix& operator=(const IntegerMatrix& other);
    IntegerMatrix& operator=(IntegerMatrix&& other) noexcept;
    ~IntegerMatrix();

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }

    void Set(int i, int j, long long value);
    // Takes a finite double that holds an integer, exactly; false (the entry
    // unchanged) for anything else.
    bool SetDouble(int i, int j, double value);

    std::string Text(int i, int j) const;  // decimal digits, "-" before a negative entry
    std::optional<long long> ToLongLong(int i, int j) const;
    // The entry as a double when a double holds it exactly.
    std::optional<double> ExactDouble(int i, int j) const;
    // The double nearest to the entry (ties to even); ±infinity beyond the range of doubles.
    double NearestDouble(int i, int j) const;

    bool IsZero() const;
    bool operator==(const IntegerMatrix& other) const;
    int Rank() const;
    // this · other; the inner sizes must agree.
    IntegerMatrix Times(const IntegerMatrix& other) const;
    // Each column divided by the greatest common divisor of its entries, so
    // its entries have no common factor left; a zero column stays zero.
    IntegerMatrix PrimitiveColumns() const;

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
