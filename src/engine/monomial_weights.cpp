#include "engine/monomial_weights.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

#include "report/printf_format.h"

namespace zv {
namespace {

constexpr double kTolerance = 1e-10;

// Weights of every monomial under rows first … of X, each sum taken over the
// variables in increasing order with the exponent converted first.
std::vector<double> Weights(const NRMat<int>& E, const NRMat<double>& X, int first, int forms)
{
    const int count = E.Rows();
    const int vars = X.Rows();
    std::vector<double> w(std::size_t(count) * std::size_t(forms));
    for (int a = 0; a < count; ++a) {
        for (int f = 0; f < forms; ++f) {
            const double* form = X[first + f];
            double sum = 0.0;
            for (int k = 0; k < vars; ++k) sum += double(E[a][k]) * form[k];
            w[std::size_t(a) * forms + f] = sum;
        }
    }
    return w;
}

// Distinct positive factors so that different weight vectors almost never
// project onto the same key.
double Factor(int form) { return 1.0 + 0.7071067811865476 * form; }

}  // namespace

MonomialWeights::MonomialWeights(const NRMat<int>& E, const NRMat<double>& X1, const NRMat<double>& X2, int first)
    : count_(E.Rows()), forms_(std::max(0, X1.Rows() - first))
{
    w1_ = Weights(E, X1, first, forms_);
    w2_ = Weights(E, X2, first, forms_);

    key1_.assign(std::size_t(count_), 0.0);
    key2_.assign(std::size_t(count_), 0.0);
    double factorSum = 0.0;
    double magnitude = 0.0;
    for (int f = 0; f < forms_; ++f) factorSum += Factor(f);
    for (int a = 0; a < count_; ++a) {
        double k1 = 0.0, k2 = 0.0, m = 0.0;
        for (int f = 0; f < forms_; ++f) {
            const double v1 = w1_[std::size_t(a) * forms_ + f];
            const double v2 = w2_[std::size_t(a) * forms_ + f];
            k1 += Factor(f) * v1;
            k2 += Factor(f) * v2;
            m += Factor(f) * (std::fabs(v1) + std::fabs(v2));
        }
        key1_[std::size_t(a)] = k1;
        key2_[std::size_t(a)] = k2;
        magnitude = std::max(magnitude, m);
    }
    // Two equivalent monomials differ by less than 1e-10 in every weight, so
    // their keys differ by less than factorSum·1e-10 plus the rounding of the
    // two projections; the window is generous on both counts.
    const double eps = std::numeric_limits<double>::epsilon();
    window_ = 1.001 * kTolerance * factorSum + 8.0 * (forms_ + 2) * eps * magnitude;

    order_.resize(std::size_t(count_));
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(), [this](int a, int b) { return key1_[a] < key1_[b]; });
    sortedKey1_.resize(std::size_t(count_));
    for (int i = 0; i < count_; ++i) sortedKey1_[std::size_t(i)] = key1_[std::size_t(order_[std::size_t(i)])];
    GroupColumns();
}

void MonomialWeights::GroupColumns()
{
    // Any total order of the bit patterns brings equal weight vectors together.
    const std::size_t bytes = std::size_t(forms_) * sizeof(double);
    auto compare = [&](int a, int b) {
        if (bytes == 0) return 0;  // no forms: every weight vector is the same empty one
        return std::memcmp(w1_.data() + std::size_t(a) * std::size_t(forms_),
                           w1_.data() + std::size_t(b) * std::size_t(forms_), bytes);
    };
    std::vector<int> columns(static_cast<std::size_t>(count_));
    std::iota(columns.begin(), columns.end(), 0);
    std::sort(columns.begin(), columns.end(), [&](int a, int b) { return compare(a, b) < 0; });
    groupOfColumn_.assign(std::size_t(count_), 0);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int col = columns[i];
        if (i == 0 || compare(columns[i - 1], col) != 0) {
            groupFirstColumn_.push_back(col);
            groupSize_.push_back(0);
        }
        groupOfColumn_[std::size_t(col)] = int(groupSize_.size()) - 1;
        ++groupSize_.back();
    }
    const std::size_t groups = groupSize_.size();
    groupWeights_.resize(std::size_t(forms_) * groups);
    for (std::size_t g = 0; g < groups; ++g)
        for (int f = 0; f < forms_; ++f)
            groupWeights_[std::size_t(f) * groups + g] = w1_[std::size_t(groupFirstColumn_[g]) * forms_ + f];
}

double MonomialWeights::RawEntry(int row, const double* w1) const
{
    // With no conserved form (composition of rank 0) every weight vector is
    // empty and every difference is 0.
    if (forms_ == 0) return 0.0;
    const double* w2 = &w2_[std::size_t(row) * forms_];
    double sum = 0.0;
    for (int f = 0; f < forms_; ++f) sum = sum + std::fabs(w1[f] - w2[f]);
    return sum;
}

double MonomialWeights::Entry(int row, int col) const
{
    const double value = RawEntry(row, w1_.data() + std::size_t(col) * std::size_t(forms_));
    return std::fabs(value) < kTolerance ? 0.0 : value;
}

std::vector<int> MonomialWeights::Candidates(int row) const
{
    const double key = key2_[std::size_t(row)];
    auto lo = std::lower_bound(sortedKey1_.begin(), sortedKey1_.end(), key - window_);
    auto hi = std::upper_bound(sortedKey1_.begin(), sortedKey1_.end(), key + window_);
    std::vector<int> result;
    result.reserve(std::size_t(hi - lo));
    for (auto it = lo; it != hi; ++it) result.push_back(order_[std::size_t(it - sortedKey1_.begin())]);
    std::sort(result.begin(), result.end());
    return result;
}

void MonomialWeights::AppendPrintedRow(std::string& out, int row) const
{
    std::vector<char> buffer(PrintedRowRoom());
    PrintScratch scratch;
    out.append(buffer.data(), std::size_t(WritePrintedRow(buffer.data(), row, scratch) - buffer.data()));
}

std::size_t MonomialWeights::PrintedRowRoom() const
{
    return 2 + std::size_t(count_) * (2 + kCell42gMaxLength) + Cell42gCache::kWriteRoom;
}

std::int64_t MonomialWeights::FormatGroupCells(int row, PrintScratch& scratch) const
{
    constexpr std::size_t kSlot = Cell42gCache::kWriteRoom;
    const std::size_t groups = groupSize_.size();
    // The entry of each group is the very double of each of its columns, as
    // Entry forms it: the same operands added form by form in the same
    // order. Taking one form over all groups at a time lets the loop run on
    // whole vectors.
    std::vector<double>& entries = scratch.groupEntries;
    entries.assign(groups, 0.0);
    for (int f = 0; f < forms_; ++f) {
        const double* w1 = groupWeights_.data() + std::size_t(f) * groups;
        const double w2 = w2_[std::size_t(row) * forms_ + f];
        for (std::size_t g = 0; g < groups; ++g) entries[g] = entries[g] + std::fabs(w1[g] - w2);
    }
    for (double& entry : entries) entry = std::fabs(entry) < kTolerance ? 0.0 : entry;

    scratch.groupCells.resize(groups * kSlot);
    char* cells = scratch.groupCells.data();
    Cell42gCache& cache = scratch.cache;
    std::int64_t length = 2;
    bool uniform = true;  // kept apart from the scratch, so that the loop does not wait on memory
    for (std::size_t g = 0; g < groups; ++g) {
        char* slot = cells + g * kSlot;
        const int cellLength = int(cache.Write(slot, entries[g]) - slot);
        slot[kSlot - 1] = char(cellLength);
        length += groupSize_[g] * cellLength;
        uniform = uniform && cellLength == 6;
    }
    scratch.uniformCells = uniform;
    return length;
}

char* MonomialWeights::WritePrintedRow(char* out, int row, PrintScratch& scratch) const
{
    constexpr std::size_t kSlot = Cell42gCache::kWriteRoom;
    FormatGroupCells(row, scratch);
    const char* cells = scratch.groupCells.data();
    *out++ = ' ';
    *out++ = ' ';
    for (int col = 0; col < count_; ++col) {
        const char* cell = cells + std::size_t(groupOfColumn_[std::size_t(col)]) * kSlot;
        std::memcpy(out, cell, kSlot);  // the slack beyond the cell is overwritten by the next one
        out += cell[kSlot - 1];
    }
    return out;
}

std::int64_t MonomialWeights::PrintedRowSlice(int row, std::int64_t column, std::int64_t width,
                                              PrintScratch& scratch, std::string& slice) const
{
    constexpr std::size_t kSlot = Cell42gCache::kWriteRoom;
    const std::int64_t length = FormatGroupCells(row, scratch);
    slice.clear();
    const std::int64_t end = std::min(length, column + std::max<std::int64_t>(width, 0));
    if (column < 0 || column >= end) return length;

    const char* cells = scratch.groupCells.data();
    auto cell = [&](int col) { return cells + std::size_t(groupOfColumn_[std::size_t(col)]) * kSlot; };
    // The cell in which the window starts, and where that cell starts.
    std::string text;
    std::int64_t start = 0;
    int col = 0;
    if (column < 2) {
        text = "  ";
    } else if (scratch.uniformCells) {
        col = int((column - 2) / 6);
        start = 2 + 6 * std::int64_t(col);
    } else {
        // Eight cells at a stride while all of them end before the window.
        start = 2;
        auto cellLength = [&](int c) { return std::int64_t(cell(c)[kSlot - 1]); };
        while (col + 8 <= count_) {
            std::int64_t eight = 0;
            for (int k = 0; k < 8; ++k) eight += cellLength(col + k);
            if (start + eight > column) break;
            start += eight;
            col += 8;
        }
        while (start + cellLength(col) <= column) start += cellLength(col++);
    }
    for (; col < count_ && start + std::int64_t(text.size()) < end; ++col)
        text.append(cell(col), std::size_t(cell(col)[kSlot - 1]));
    slice.assign(text, std::size_t(column - start), std::size_t(end - column));
    return length;
}

}  // namespace zv
