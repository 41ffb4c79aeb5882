// Null-space basis from FLINT's fraction-free reduced row echelon form: row i
// of the form, divided by its denominator d, expresses pivot variable i
// through the free ones, so d at f and −form[i][f] at the pivots is a whole
// null vector.
#include "exact/null_space_basis.h"

#include <vector>

#include "exact/flint_impl.h"

namespace zv::exact {

IntegerMatrix PrimitiveNullSpaceBasis(const IntegerMatrix& A)
{
    const int n = A.Rows();
    const int m = A.Cols();
    IntegerMatrix echelon(n, m);
    Fmpz denominator;
    const int rank = n > 0 && m > 0 ? static_cast<int>(fmpz_mat_rref(echelon.impl().m, denominator.get(), A.impl().m)) : 0;

    // Pivot column of each of the first rank rows; the rest are free.
    std::vector<int> pivots;
    std::vector<bool> isPivot(std::size_t(m), false);
    for (int i = 0; i < rank; ++i) {
        int c = 0;
        while (fmpz_is_zero(fmpz_mat_entry(echelon.impl().m, i, c))) ++c;
        pivots.push_back(c);
        isPivot[std::size_t(c)] = true;
    }
    std::vector<int> freeColumns;
    for (int c = 0; c < m; ++c)
        if (!isPivot[std::size_t(c)]) freeColumns.push_back(c);

    // The denominator may come out negative: v and −v are the same reaction,
    // and the free variable's entry is made positive.
    if (rank == 0) fmpz_one(denominator.get());
    const bool negate = fmpz_sgn(denominator.get()) < 0;
    IntegerMatrix basis(m, static_cast<int>(freeColumns.size()));
    for (int j = 0; j < basis.Cols(); ++j) {
        const int f = freeColumns[std::size_t(j)];
        fmpz* own = fmpz_mat_entry(basis.impl().m, f, j);
        fmpz_set(own, denominator.get());
        if (negate) fmpz_neg(own, own);
        for (int i = 0; i < rank; ++i) {
            fmpz* entry = fmpz_mat_entry(basis.impl().m, pivots[std::size_t(i)], j);
            fmpz_set(entry, fmpz_mat_entry(echelon.impl().m, i, f));
            if (!negate) fmpz_neg(entry, entry);
        }
    }
    return basis.PrimitiveColumns();
}

}  // namespace zv::exact
