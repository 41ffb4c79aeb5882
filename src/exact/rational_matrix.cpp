// RationalMatrix on FLINT's fmpq_mat; the nearest double through MPFR.
#include "exact/rational_matrix.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <mpfr.h>

#include "exact/flint_impl.h"

namespace zv::exact {
namespace {

// Exponents of typed decimals stay far below this; beyond it a power of ten
// alone would take hundreds of kilobytes.
constexpr long kMaxDecimalExponent = 100000;

// Returns the first index at or after i that is not an ASCII digit, or s.size().
std::size_t SkipDigits(std::string_view s, std::size_t i)
{
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

// value = value · 10^exponent, exponent of either sign.
void ScaleByPowerOfTen(fmpq* value, long exponent)
{
    // 10^|exponent| is built as an exact integer and then multiplied in or divided out, so the
    // value stays an exact fraction: 5 with exponent −1 becomes 1/2.
    Fmpz power;
    fmpz_set_ui(power.get(), 10);
    fmpz_pow_ui(power.get(), power.get(), static_cast<ulong>(std::labs(exponent)));
    if (exponent >= 0)
        fmpq_mul_fmpz(value, value, power.get());
    else
        fmpq_div_fmpz(value, value, power.get());
}

}  // namespace

RationalMatrix::RationalMatrix(int rows, int cols)
    : rows_(rows), cols_(cols), impl_(std::make_unique<Impl>(rows, cols))
{
}

RationalMatrix::RationalMatrix(const IntegerMatrix& integers) : RationalMatrix(integers.Rows(), integers.Cols())
{
    fmpq_mat_set_fmpz_mat(impl_->m, integers.impl().m);
}

RationalMatrix::RationalMatrix(const RationalMatrix& other)
    : rows_(other.rows_), cols_(other.cols_), impl_(std::make_unique<Impl>(*other.impl_))
{
}

RationalMatrix::RationalMatrix(RationalMatrix&& other) noexcept = default;

RationalMatrix& RationalMatrix::operator=(const RationalMatrix& other)
{
    // A temporary copy is built first and then moved in, so a failed allocation leaves *this
    // unchanged.
    if (this != &other) *this = RationalMatrix(other);
    return *this;
}

RationalMatrix& RationalMatrix::operator=(RationalMatrix&& other) noexcept = default;

RationalMatrix::~RationalMatrix() = default;

void RationalMatrix::Set(int i, int j, long long numerator, long long denominator)
{
    Fmpz num;
    Fmpz den;
    fmpz_set_si(num.get(), static_cast<slong>(numerator));
    fmpz_set_si(den.get(), static_cast<slong>(denominator));
    // fmpq_set_fmpz_frac reduces the fraction and moves the sign to the numerator, so Set(i, j, 2,
    // −4) stores −1/2.
    fmpq_set_fmpz_frac(fmpq_mat_entry(impl_->m, i, j), num.get(), den.get());
}

bool RationalMatrix::SetDouble(int i, int j, double value)
{
    if (!std::isfinite(value)) return false;
    // value = mantissa · 2^exponent with a whole 53-bit mantissa.
    int exponent = 0;
    // frexp yields a fraction in [0.5, 1) and its exponent; scaling by 2^53 makes it whole. For
    // 0.75, mantissa = 3·2^51 and exponent = −53, so the entry is 3·2^51 / 2^53 = 3/4.
    const double mantissa = std::ldexp(std::frexp(value, &exponent), 53);
    exponent -= 53;
    Fmpz whole;
    fmpz_set_d(whole.get(), mantissa);
    fmpq* entry = fmpq_mat_entry(impl_->m, i, j);
    fmpq_set_fmpz(entry, whole.get());
    // Multiplying or dividing by a power of two keeps the value exact.
    if (exponent >= 0)
        fmpq_mul_2exp(entry, entry, static_cast<flint_bitcnt_t>(exponent));
    else
        fmpq_div_2exp(entry, entry, static_cast<flint_bitcnt_t>(-exponent));
    return true;
}

bool RationalMatrix::SetDecimal(int i, int j, std::string_view text, char separator)
{
    std::size_t k = 0;
    bool negative = false;
    // Only one leading sign is accepted; it is applied to the whole digit string after parsing.
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
    const std::size_t intStart = k;
    k = SkipDigits(text, k);
    // The integer and fraction digits are joined into one string, and fractionDigits counts the
    // latter: "12,5" with separator ',' gives 125 and 1.
    std::string digits(text.substr(intStart, k - intStart));
    long fractionDigits = 0;
    if (k < text.size() && text[k] == separator) {
        const std::size_t fracStart = ++k;
        k = SkipDigits(text, k);
        digits.append(text.substr(fracStart, k - fracStart));
        fractionDigits = static_cast<long>(k - fracStart);
    }
    // Text with no digits on either side of the separator, such as "-" or ".", is rejected, while
    // "2." and ".5" pass.
    if (digits.empty()) return false;
    long exponent = 0;
    if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
        ++k;
        bool negativeExponent = false;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) negativeExponent = text[k++] == '-';
        const std::size_t expStart = k;
        k = SkipDigits(text, k);
        // An 'e' with no digits after it is rejected.
        if (k == expStart) return false;
        for (std::size_t e = expStart; e < k; ++e) {
            exponent = exponent * 10 + (text[e] - '0');
            // The limit is checked after each digit, so the accumulator never grows far past it
            // and a long exponent cannot overflow long.
            if (exponent > kMaxDecimalExponent) return false;
        }
        if (negativeExponent) exponent = -exponent;
    }
    // Any leftover character, spaces included, rejects the text before the entry is written, which
    // keeps it unchanged.
    if (k != text.size()) return false;
    // Folding the fraction digits into the exponent: "1,25e3" gives digits 125 and exponent 3 − 2
    // = 1, so the value is 1250.
    exponent -= fractionDigits;

    Fmpz whole;
    fmpz_set_str(whole.get(), digits.c_str(), 10);
    if (negative) fmpz_neg(whole.get(), whole.get());
    fmpq* entry = fmpq_mat_entry(impl_->m, i, j);
    fmpq_set_fmpz(entry, whole.get());
    // A zero value skips building a power of ten altogether.
    if (!fmpz_is_zero(whole.get())) ScaleByPowerOfTen(entry, exponent);
    return true;
}

std::string RationalMatrix::NumeratorText(int i, int j) const
{
    return DecimalText(fmpq_mat_entry_num(impl_->m, i, j));
}

std::string RationalMatrix::DenominatorText(int i, int j) const
{
    return DecimalText(fmpq_mat_entry_den(impl_->m, i, j));
}

std::string RationalMatrix::Text(int i, int j) const
{
    std::string text = NumeratorText(i, j);
    // The denominator is written only when it is not 1, so integers show as "3".
    if (!fmpz_is_one(fmpq_mat_entry_den(impl_->m, i, j))) text += "/" + DenominatorText(i, j);
    return text;
}

std::optional<std::pair<long long, long long>> RationalMatrix::Fraction(int i, int j) const
{
    const std::optional<long long> numerator = ToLongLong(fmpq_mat_entry_num(impl_->m, i, j));
    const std::optional<long long> denominator = ToLongLong(fmpq_mat_entry_den(impl_->m, i, j));
    // If either part does not fit a long long, no fraction is returned at all.
    if (!numerator || !denominator) return std::nullopt;
    return std::make_pair(*numerator, *denominator);
}

double RationalMatrix::NearestDouble(int i, int j) const
{
    // MPFR rounds the fraction once, correctly, to the 53 bits of a double;
    // its exponent range is wide, so the conversion to double is exact but
    // for overflow (infinity) and the subnormal range.
    mpfr_t nearest;
    mpfr_init2(nearest, 53);
    fmpq_get_mpfr(nearest, fmpq_mat_entry(impl_->m, i, j), MPFR_RNDN);
    const double value = mpfr_get_d(nearest, MPFR_RNDN);
    mpfr_clear(nearest);
    return value;
}

bool RationalMatrix::IsZero() const { return fmpq_mat_is_zero(impl_->m) != 0; }

bool RationalMatrix::operator==(const RationalMatrix& other) const
{
    return rows_ == other.rows_ && cols_ == other.cols_ && fmpq_mat_equal(impl_->m, other.impl_->m) != 0;
}

int RationalMatrix::Rank() const
{
    if (rows_ == 0 || cols_ == 0) return 0;
    // rref writes into a scratch matrix, so this one is left unchanged; only its returned rank is
    // used.
    RationalMatrix echelon(rows_, cols_);
    return static_cast<int>(fmpq_mat_rref(echelon.impl_->m, impl_->m));
}

RationalMatrix RationalMatrix::Times(const RationalMatrix& other) const
{
    RationalMatrix product(rows_, other.cols_);
    fmpq_mat_mul(product.impl_->m, impl_->m, other.impl_->m);
    return product;
}

std::optional<RationalMatrix> RationalMatrix::Inverse() const
{
    if (rows_ != cols_) return std::nullopt;
    RationalMatrix inverse(rows_, cols_);
    // A 0×0 matrix gets its empty inverse without calling fmpq_mat_inv; a zero return from that
    // call means singular.
    if (rows_ > 0 && !fmpq_mat_inv(inverse.impl_->m, impl_->m)) return std::nullopt;
    return inverse;
}

RationalMatrix RationalMatrix::SelectRows(const std::vector<int>& rows) const
{
    RationalMatrix selected(static_cast<int>(rows.size()), cols_);
    // Rows are copied entry by entry in the order given, so an index listed twice gives a repeated
    // row.
    for (int i = 0; i < selected.rows_; ++i)
        for (int j = 0; j < cols_; ++j)
            fmpq_set(fmpq_mat_entry(selected.impl_->m, i, j), fmpq_mat_entry(impl_->m, rows[std::size_t(i)], j));
    return selected;
}

}  // namespace zv::exact
