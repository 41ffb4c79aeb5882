// Small exact matrices written as rows of whole numbers.
#pragma once

#include <vector>

namespace zv::exact::testing {

template <class Matrix>
Matrix FromRows(const std::vector<std::vector<long long>>& rows)
{
    Matrix m(int(rows.size()), rows.empty() ? 0 : int(rows[0].size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < rows[i].size(); ++j) m.Set(int(i), int(j), rows[i][j]);
    return m;
}

}  // namespace zv::exact::testing
