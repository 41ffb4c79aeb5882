// The rows of M that raise the rank are the pivot columns of the reduced row
// echelon form of Mᵀ.
#include "exact/independent_rows.h"

#include "exact/flint_impl.h"

namespace zv::exact {

std::vector<int> FirstIndependentRows(const RationalMatrix& M)
{
    std::vector<int> rows;
    if (M.Rows() == 0 || M.Cols() == 0) return rows;
    RationalMatrix transposed(M.Cols(), M.Rows());
    fmpq_mat_transpose(transposed.impl().m, M.impl().m);
    RationalMatrix echelon(M.Cols(), M.Rows());
    const slong rank = fmpq_mat_rref(echelon.impl().m, transposed.impl().m);
    for (slong i = 0; i < rank; ++i) {
        int c = 0;
        while (fmpq_is_zero(fmpq_mat_entry(echelon.impl().m, i, c))) ++c;
        rows.push_back(c);
    }
    return rows;
}

}  // namespace zv::exact
