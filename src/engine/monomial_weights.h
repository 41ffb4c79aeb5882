// The degree differences between monomials, computed on demand.
//
// The full difference matrix is N × N (N up to 32768), far too large to keep.
// Each entry is a sum over the conserved forms of |weight difference|, so it
// is enough to keep every monomial's weights (N × forms doubles) and form an
// entry when it is needed, with the same operations in the same order, so
// that it is the very double the full matrix would hold. Equivalent
// monomials are found through a sorted projection of the weights, checking
// only nearby candidates exactly. A printed row is made of the cells of the
// distinct weight vectors (columns with the same weights print the same
// cell), so a row is formatted once per distinct vector and copied per column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "numeric/nr_containers.h"
#include "report/cell_cache.h"

namespace zv {

class MonomialWeights {
public:
    // E: monomials × variables; rows first … Rows(X1) − 1 of X1 and X2 are the
    // conserved forms that take part.
    MonomialWeights(const NRMat<int>& E, const NRMat<double>& X1, const NRMat<double>& X2, int first);

    int Count() const { return count_; }

    // Entry [row][col] of the difference matrix: Σ_forms |w1(col) − w2(row)|,
    // with magnitudes below 1e-10 cleared to 0.
    double Entry(int row, int col) const;

    // |Entry(row, col)| < 1e-10.
    bool Equivalent(int row, int col) const { return Entry(row, col) == 0.0; }

    // Every col with Equivalent(row, col) (and possibly a few more), ascending.
    std::vector<int> Candidates(int row) const;

    // Work space of the printing below, kept from row to row.
    struct PrintScratch {
        Cell42gCache cache;            // formatted cells of recent values
        std::vector<double> groupEntries;  // this row's entry per weight group
        std::vector<char> groupCells;      // this row's cell per weight group, one cache slot each
        bool uniformCells = true;      // every cell of this row is two blanks and 4 characters
    };

    // Appends the printed row: per column two blanks and "%4.2g".
    void AppendPrintedRow(std::string& out, int row) const;

    // Room that WritePrintedRow needs for any row.
    std::size_t PrintedRowRoom() const;
    // Writes the printed row at out and returns its end.
    char* WritePrintedRow(char* out, int row, PrintScratch& scratch) const;

    // Characters column … column + width − 1 of the printed row into slice
    // (fewer at the row's end); returns the whole row's length. Costs the
    // row's distinct cells and the window, not the row's length.
    std::int64_t PrintedRowSlice(int row, std::int64_t column, std::int64_t width, PrintScratch& scratch,
                                 std::string& slice) const;

private:
    double RawEntry(int row, const double* w1) const;
    void GroupColumns();
    // Fills scratch.groupCells with row's cell of every group; returns the printed row's length.
    std::int64_t FormatGroupCells(int row, PrintScratch& scratch) const;

    int count_ = 0;
    int forms_ = 0;
    std::vector<double> w1_;  // [monomial * forms_ + form], weights under X1
    std::vector<double> w2_;  // the same under X2
    std::vector<double> key1_;  // projection of w1 per monomial
    std::vector<double> key2_;
    std::vector<int> order_;  // monomials sorted by key1_
    std::vector<double> sortedKey1_;
    double window_ = 0.0;
    std::vector<int> groupOfColumn_;    // columns with bitwise equal w1 share a group
    std::vector<int> groupFirstColumn_;  // a column of each group
    std::vector<std::int64_t> groupSize_;
    std::vector<double> groupWeights_;  // [form * groups + group], the groups' weights under X1
};

}  // namespace zv
