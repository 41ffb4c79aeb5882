/*
 * Adds a matrix to a ResultsDocument as a blank line, a title line and a block that keeps the
 * matrix and formats a row only when that line is requested. Real and integer matrices share one
 * template, and the integer printer can clip the output to the leading rows and columns.
 */
#include "report/matrix_printing.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "report/printf_format.h"

namespace zv {
namespace {

// The row lines of a printed matrix, formatted when asked for.
template <class T>
class MatrixRowsBlock : public ResultsBlock {
public:
    MatrixRowsBlock(NRMat<T> matrix, int rows, int cols) : matrix_(std::move(matrix)), rows_(rows), cols_(cols) {}
    // rows_ may be fewer than the matrix holds when printing is clipped.
    std::int64_t LineCount() const override { return rows_; }
    std::string Line(std::int64_t i) const override
    {
        std::string line = "  ";
        const T* row = matrix_[int(i)];
        for (int j = 0; j < cols_; ++j) {
            line += "  ";
            if constexpr (std::is_same_v<T, double>)
                AppendCell42g(line, row[j]);
            else
                line += FormatD(row[j], 4);
        }
        return line;
    }

private:
    NRMat<T> matrix_;
    int rows_;
    int cols_;
};

template <class T>
void PrintMatrix(ResultsDocument& doc, const NRMat<T>& matrix, const std::string& title, int rows, int cols)
{
    doc.AddLine("");
    doc.AddLine(title + ":");
    // A matrix with no rows gets no block, and AddBlock would drop an empty one anyway.
    if (rows > 0) doc.AddBlock(std::make_shared<MatrixRowsBlock<T>>(matrix, rows, cols));
}

}  // namespace

void PrintRealMatrix(ResultsDocument& doc, const NRMat<double>& matrix, const std::string& title)
{
    PrintMatrix(doc, matrix, title, matrix.Rows(), matrix.Cols());
}

void PrintIntMatrix(ResultsDocument& doc, const NRMat<int>& matrix, const std::string& title, int rowCount,
                    int columnCount)
{
    // For example, rowCount 5 on a 3-row matrix prints 3 rows, and -1 prints all of them.
    const int rows = rowCount < 0 ? matrix.Rows() : std::min(rowCount, matrix.Rows());
    const int cols = columnCount < 0 ? matrix.Cols() : std::min(columnCount, matrix.Cols());
    PrintMatrix(doc, matrix, title, rows, cols);
}

}  // namespace zv
