// Dense row-major matrices and vectors used by every numerical routine.
// A matrix owns one contiguous element block and a table of row pointers,
// so m[i][j] is a single indexed load. Elements start as zero (value
// initialisation) so that no routine can ever read an indeterminate value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

namespace zv {

// NRMat and NRVec own their elements through unique_ptr, so a copy allocates and copies every
// element while a move only hands the storage over. Indexing checks no bounds: callers keep the
// row or element index within Rows() or Size() and the column within Cols().
template <class T>
class NRMat {
public:
    NRMat() = default;
    NRMat(int rows, int cols) { Allocate(rows, cols); }
    NRMat(const NRMat& other) { CopyFrom(other); }
    // Swaps with the empty default state, leaving other 0 × 0 with no storage.
    NRMat(NRMat&& other) noexcept { Swap(other); }
    NRMat& operator=(const NRMat& other)
    {
        if (this == &other) return *this;
        // Storage is reused when the shape matches, so copying between equally sized matrices
        // allocates nothing.
        if (rows_ != other.rows_ || cols_ != other.cols_) {
            Release();
            Allocate(other.rows_, other.cols_);
        }
        std::copy(other.block_.get(), other.block_.get() + Size(), block_.get());
        return *this;
    }
    NRMat& operator=(NRMat&& other) noexcept
    {
        if (this != &other) {
            // Released first, so the old block is freed here rather than passed to other, which
            // ends up 0 × 0.
            Release();
            Swap(other);
        }
        return *this;
    }
    ~NRMat() = default;

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    T* operator[](int i) { return rowTable_[i]; }
    const T* operator[](int i) const { return rowTable_[i]; }

    // Start of the contiguous element block (row 0).
    T* Data() { return block_.get(); }
    const T* Data() const { return block_.get(); }

    void Fill(T value) { std::fill(block_.get(), block_.get() + Size(), value); }

private:
    // Multiplied in size_t: a 50000 × 50000 matrix has 2500000000 elements, more than an int
    // holds.
    std::size_t Size() const { return std::size_t(rows_) * std::size_t(cols_); }
    void Allocate(int rows, int cols)
    {
        rows_ = rows;
        cols_ = cols;
        // The trailing () zeroes every element; a block of zero elements is still a valid array.
        block_.reset(new T[Size()]());
        rowTable_.reset(rows > 0 ? new T*[std::size_t(rows)] : nullptr);
        // Row i starts i × cols elements in: in a 3 × 4 matrix row 2 starts at element 8.
        for (int i = 0; i < rows; ++i) rowTable_[i] = block_.get() + std::size_t(i) * std::size_t(cols);
    }
    void CopyFrom(const NRMat& other)
    {
        Allocate(other.rows_, other.cols_);
        std::copy(other.block_.get(), other.block_.get() + Size(), block_.get());
    }
    void Release()
    {
        block_.reset();
        rowTable_.reset();
        rows_ = cols_ = 0;
    }
    void Swap(NRMat& other) noexcept
    {
        std::swap(rows_, other.rows_);
        std::swap(cols_, other.cols_);
        std::swap(rowTable_, other.rowTable_);
        std::swap(block_, other.block_);
    }

    int rows_ = 0;
    int cols_ = 0;
    std::unique_ptr<T*[]> rowTable_;
    std::unique_ptr<T[]> block_;
};

template <class T>
class NRVec {
public:
    NRVec() = default;
    explicit NRVec(int size) : size_(size), data_(new T[std::size_t(size > 0 ? size : 0)]()) {}
    NRVec(const NRVec& other) : NRVec(other.size_)
    {
        std::copy(other.data_.get(), other.data_.get() + size_, data_.get());
    }
    NRVec(NRVec&&) noexcept = default;
    // Copies first and then moves in, so a failed allocation leaves this vector unchanged.
    NRVec& operator=(const NRVec& other)
    {
        if (this != &other) {
            NRVec copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    NRVec& operator=(NRVec&&) noexcept = default;

    int Size() const { return size_; }
    T& operator[](int i) { return data_[i]; }
    const T& operator[](int i) const { return data_[i]; }

private:
    int size_ = 0;
    std::unique_ptr<T[]> data_;
};

}  // namespace zv
