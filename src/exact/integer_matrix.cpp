// IntegerMatrix on FLINT's fmpz_mat.
#include "exact/integer_matrix.h"

#include <cmath>
#include <utility>

#include <mpfr.h>

#include "exact/flint_impl.h"

namespace zv::exact {

std::string DecimalText(const fmpz* value)
{
    // fmpz_get_str with a null buffer allocates the text, which must be released with flint_free,
    // so it is copied into a std::string first.
    char* digits = fmpz_get_str(nullptr, 10, value);
    std::string text(digits);
    flint_free(digits);
    return text;
}

std::optional<double> ExactDouble(const fmpz* value)
{
    // Converting back and comparing rejects any integer a double cannot hold exactly: 2^53 + 1
    // comes back as 2^53 and differs.
    const double d = fmpz_get_d(value);  // rounds towards zero when inexact
    if (!std::isfinite(d)) return std::nullopt;
    Fmpz back;
    fmpz_set_d(back.get(), d);
    if (!fmpz_equal(back.get(), value)) return std::nullopt;
    return d;
}

double NearestDouble(const fmpz* value)
{
    mpfr_t nearest;
    // 53 bits match a double's mantissa, so MPFR rounds once, to nearest; an integer never lands
    // in the subnormal range, so mpfr_get_d changes only values past the double range.
    mpfr_init2(nearest, 53);
    fmpz_get_mpfr(nearest, value, MPFR_RNDN);
    const double d = mpfr_get_d(nearest, MPFR_RNDN);
    mpfr_clear(nearest);
    return d;
}

std::optional<long long> ToLongLong(const fmpz* value)
{
    // fmpz_fits_si tests the slong range; a fitting value is then widened to long long.
    if (!fmpz_fits_si(value)) return std::nullopt;
    return static_cast<long long>(fmpz_get_si(value));
}

IntegerMatrix::IntegerMatrix(int rows, int cols)
    : rows_(rows), cols_(cols), impl_(std::make_unique<Impl>(rows, cols))
{
}

IntegerMatrix::IntegerMatrix(const IntegerMatrix& other)
    : rows_(other.rows_), cols_(other.cols_), impl_(std::make_unique<Impl>(*other.impl_))
{
}

IntegerMatrix::IntegerMatrix(IntegerMatrix&& other) noexcept = default;

IntegerMatrix& IntegerMatrix::operator=(const IntegerMatrix& other)
{
    // A temporary copy is built first and then moved in, so an allocation failure throws before
    // *this is touched.
    if (this != &other) *this = IntegerMatrix(other);
    return *this;
}

IntegerMatrix& IntegerMatrix::operator=(IntegerMatrix&& other) noexcept = default;

IntegerMatrix::~IntegerMatrix() = default;

void IntegerMatrix::Set(int i, int j, long long value)
{
    fmpz_set_si(fmpz_mat_entry(impl_->m, i, j), static_cast<slong>(value));
}

bool IntegerMatrix::SetDouble(int i, int j, double value)
{
    // The finiteness test comes first; floor(value) != value then rejects fractions, and for a
    // whole finite value fmpz_set_d loses nothing.
    if (!std::isfinite(value) || std::floor(value) != value) return false;
    fmpz_set_d(fmpz_mat_entry(impl_->m, i, j), value);  // exact for a whole number
    return true;
}

std::string IntegerMatrix::Text(int i, int j) const { return DecimalText(fmpz_mat_entry(impl_->m, i, j)); }

std::optional<long long> IntegerMatrix::ToLongLong(int i, int j) const
{
    return exact::ToLongLong(fmpz_mat_entry(impl_->m, i, j));
}

std::optional<double> IntegerMatrix::ExactDouble(int i, int j) const
{
    return exact::ExactDouble(fmpz_mat_entry(impl_->m, i, j));
}

double IntegerMatrix::NearestDouble(int i, int j) const
{
    return exact::NearestDouble(fmpz_mat_entry(impl_->m, i, j));
}

bool IntegerMatrix::IsZero() const { return fmpz_mat_is_zero(impl_->m) != 0; }

bool IntegerMatrix::operator==(const IntegerMatrix& other) const
{
    return rows_ == other.rows_ && cols_ == other.cols_ && fmpz_mat_equal(impl_->m, other.impl_->m) != 0;
}

int IntegerMatrix::Rank() const
{
    // Empty shapes return 0 without a call to fmpz_mat_rank.
    if (rows_ == 0 || cols_ == 0) return 0;
    return static_cast<int>(fmpz_mat_rank(impl_->m));
}

IntegerMatrix IntegerMatrix::Times(const IntegerMatrix& other) const
{
    IntegerMatrix product(rows_, other.cols_);
    fmpz_mat_mul(product.impl_->m, impl_->m, other.impl_->m);
    return product;
}

IntegerMatrix IntegerMatrix::PrimitiveColumns() const
{
    IntegerMatrix result(*this);
    Fmpz divisor;
    for (int j = 0; j < cols_; ++j) {
        fmpz_zero(divisor.get());
        // Starting from 0 works because gcd(0, x) = |x|, so the running value ends as the column's
        // gcd: (4, −6, 0) gives 2.
        for (int i = 0; i < rows_; ++i) fmpz_gcd(divisor.get(), divisor.get(), fmpz_mat_entry(impl_->m, i, j));
        // A divisor of 0 means an all-zero column and 1 a primitive one; both are left as copied.
        if (fmpz_is_zero(divisor.get()) || fmpz_is_one(divisor.get())) continue;
        for (int i = 0; i < rows_; ++i) {
            fmpz* entry = fmpz_mat_entry(result.impl_->m, i, j);
            // The division is exact because the divisor divides every entry: (4, −6, 0) becomes
            // (2, −3, 0).
            fmpz_divexact(entry, entry, divisor.get());
        }
    }
    return result;
}

}  // namespace zv::exact
