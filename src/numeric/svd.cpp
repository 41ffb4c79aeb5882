// Singular value decomposition by Householder bidiagonalisation and
// implicit-shift QR sweeps (Golub–Reinsch). Every operation below is kept in
// its written order: callers count singular values against fixed thresholds,
// so the exact doubles matter.
#include "numeric/svd.h"

#include <cmath>
#include <limits>

#include "numeric/numeric_error.h"

namespace zv {

namespace {

// The second value when it is strictly greater, else the first.
double Maximum(double a, double b) { return b > a ? b : a; }

int Minimum(int a, int b) { return b < a ? b : a; }

// |x| is negligible against anorm when adding it leaves anorm unchanged.
// The sum is formed with a 64-bit significand, never rounded to double.
// The last pass of a singular value also accepts anything within a few
// double rounding units of anorm (see the diagonalisation); 8·ε is a power
// of two, so that bound is exact.
bool Negligible(double x, double anorm, bool lastPass)
{
    if (static_cast<long double>(std::fabs(x)) + static_cast<long double>(anorm) == static_cast<long double>(anorm))
        return true;
    constexpr double kLastPassBound = 8.0 * std::numeric_limits<double>::epsilon();
    return lastPass && std::fabs(x) <= kLastPassBound * anorm;
}

}  // namespace

double Hypotenuse(double a, double b)
{
    const double p = std::fabs(a);
    const double q = std::fabs(b);
    if (p > q) {
        const double r = q / p;
        return p * std::sqrt(1.0 + r * r);
    }
    if (q == 0.0) return 0.0;
    const double r = p / q;
    return q * std::sqrt(1.0 + r * r);
}

double CopySign(double a, double b) { return b >= 0.0 ? std::fabs(a) : -std::fabs(a); }

void svdcmp(NRMat<double>& a, NRVec<double>& w, NRMat<double>& v)
{
    const int m = a.Rows();
    const int n = a.Cols();
    NRVec<double> rv1(n);

    double g = 0.0;
    double scale = 0.0;
    double anorm = 0.0;
    double s = 0.0;
    double f = 0.0;
    double h = 0.0;

    // Householder reduction to upper bidiagonal form.
    for (int i = 0; i < n; ++i) {
        const int l = i + 1;
        rv1[i] = scale * g;
        g = s = scale = 0.0;
        if (i < m) {
            for (int k = i; k < m; ++k) scale += std::fabs(a[k][i]);
            if (scale != 0.0) {
                for (int k = i; k < m; ++k) {
                    a[k][i] /= scale;
                    s += a[k][i] * a[k][i];
                }
                f = a[i][i];
                g = -CopySign(std::sqrt(s), f);
                h = f * g - s;
                a[i][i] = f - g;
                for (int j = l; j < n; ++j) {
                    s = 0.0;
                    for (int k = i; k < m; ++k) s += a[k][i] * a[k][j];
                    f = s / h;
                    for (int k = i; k < m; ++k) a[k][j] += f * a[k][i];
                }
                for (int k = i; k < m; ++k) a[k][i] *= scale;
            }
        }
        w[i] = scale * g;
        g = s = scale = 0.0;
        if (i < m) {
            for (int k = l; k < n; ++k) scale += std::fabs(a[i][k]);
            if (scale != 0.0) {
                for (int k = l; k < n; ++k) {
                    a[i][k] /= scale;
                    s += a[i][k] * a[i][k];
                }
                f = a[i][l];
                g = -CopySign(std::sqrt(s), f);
                h = f * g - s;
                a[i][l] = f - g;
                for (int k = l; k < n; ++k) rv1[k] = a[i][k] / h;
                for (int j = l; j < m; ++j) {
                    s = 0.0;
                    for (int k = l; k < n; ++k) s += a[j][k] * a[i][k];
                    for (int k = l; k < n; ++k) a[j][k] += s * rv1[k];
                }
                for (int k = l; k < n; ++k) a[i][k] *= scale;
            }
        }
        anorm = Maximum(anorm, std::fabs(w[i]) + std::fabs(rv1[i]));
    }

    // Accumulation of the right-hand transformations into v.
    for (int i = n - 1; i >= 0; --i) {
        const int l = i + 1;
        if (i < n - 1) {
            if (g != 0.0) {
                // Two divisions in this order avoid a possible underflow.
                for (int j = l; j < n; ++j) v[j][i] = (a[i][j] / a[i][l]) / g;
                for (int j = l; j < n; ++j) {
                    s = 0.0;
                    for (int k = l; k < n; ++k) s += a[i][k] * v[k][j];
                    for (int k = l; k < n; ++k) v[k][j] += s * v[k][i];
                }
            }
            for (int j = l; j < n; ++j) v[i][j] = v[j][i] = 0.0;
        }
        v[i][i] = 1.0;
        g = rv1[i];
    }

    // Accumulation of the left-hand transformations into a.
    for (int i = Minimum(m, n) - 1; i >= 0; --i) {
        const int l = i + 1;
        g = w[i];
        for (int j = l; j < n; ++j) a[i][j] = 0.0;
        if (g != 0.0) {
            g = 1.0 / g;
            for (int j = l; j < n; ++j) {
                s = 0.0;
                for (int k = l; k < m; ++k) s += a[k][i] * a[k][j];
                f = (s / a[i][i]) * g;
                for (int k = i; k < m; ++k) a[k][j] += f * a[k][i];
            }
            for (int j = i; j < m; ++j) a[j][i] *= g;
        } else {
            for (int j = i; j < m; ++j) a[j][i] = 0.0;
        }
        a[i][i] += 1.0;
    }

    // Diagonalisation of the bidiagonal form, one singular value at a time.
    for (int k = n - 1; k >= 0; --k) {
        for (int its = 1; its <= 30; ++its) {
            // The sweeps work in double, so an off-diagonal element can stall
            // at double rounding noise (a few ε·anorm between two singular
            // values of equal size and opposite sign), which the
            // extended-precision test never calls negligible. Rather than give
            // up on such a matrix, the 30th pass takes such noise as
            // negligible. Every decomposition that converges in 29 sweeps is
            // untouched by this.
            const bool lastPass = its == 30;
            bool cancel = true;
            int l = k;
            int nm = 0;
            for (; l >= 0; --l) {
                nm = l - 1;
                // rv1[0] is 0 and so negligible for any finite anorm; testing
                // l == 0 as well keeps w[-1] unread even for non-finite input.
                if (l == 0 || Negligible(rv1[l], anorm, lastPass)) {
                    cancel = false;
                    break;
                }
                if (Negligible(w[nm], anorm, lastPass)) break;
            }
            if (cancel) {
                // w[nm] is negligible: chase rv1[l] out of the bidiagonal.
                double c = 0.0;
                s = 1.0;
                for (int i = l; i <= k; ++i) {
                    f = s * rv1[i];
                    rv1[i] = c * rv1[i];
                    if (Negligible(f, anorm, lastPass)) break;
                    g = w[i];
                    h = Hypotenuse(f, g);
                    w[i] = h;
                    h = 1.0 / h;
                    c = g * h;
                    s = -f * h;
                    for (int j = 0; j < m; ++j) {
                        const double y = a[j][nm];
                        const double z = a[j][i];
                        a[j][nm] = y * c + z * s;
                        a[j][i] = z * c - y * s;
                    }
                }
            }
            double z = w[k];
            if (l == k) {
                // Converged: make the singular value non-negative.
                if (z < 0.0) {
                    w[k] = -z;
                    for (int j = 0; j < n; ++j) v[j][k] = -v[j][k];
                }
                break;
            }
            if (its == 30) throw NumericError(NumericError::Kind::NoConvergence);

            // Shift from the bottom 2 × 2 minor.
            double x = w[l];
            nm = k - 1;
            double y = w[nm];
            g = rv1[nm];
            h = rv1[k];
            f = ((y - z) * (y + z) + (g - h) * (g + h)) / (2.0 * h * y);
            g = Hypotenuse(f, 1.0);
            f = ((x - z) * (x + z) + h * ((y / (f + CopySign(g, f))) - h)) / x;

            // Next QR transformation.
            double c = 1.0;
            s = 1.0;
            for (int j = l; j <= nm; ++j) {
                const int i = j + 1;
                g = rv1[i];
                y = w[i];
                h = s * g;
                g = c * g;
                z = Hypotenuse(f, h);
                rv1[j] = z;
                c = f / z;
                s = h / z;
                f = x * c + g * s;
                g = g * c - x * s;
                h = y * s;
                y *= c;
                for (int r = 0; r < n; ++r) {
                    const double p = v[r][j];
                    const double q = v[r][i];
                    v[r][j] = p * c + q * s;
                    v[r][i] = q * c - p * s;
                }
                z = Hypotenuse(f, h);
                w[j] = z;
                if (z != 0.0) {
                    z = 1.0 / z;
                    c = f * z;
                    s = h * z;
                }
                f = c * g + s * y;
                x = c * y - s * g;
                for (int r = 0; r < m; ++r) {
                    const double p = a[r][j];
                    const double q = a[r][i];
                    a[r][j] = p * c + q * s;
                    a[r][i] = q * c - p * s;
                }
            }
            rv1[l] = 0.0;
            rv1[k] = f;
            w[k] = x;
        }
    }
}

}  // namespace zv
