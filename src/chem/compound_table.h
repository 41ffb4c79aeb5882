// The element list and the composition table that one data check builds.
#pragma once

#include <array>
#include <string>

namespace zv {

inline constexpr int kMaxCompounds = 20;
inline constexpr int kMaxElements = 20;
inline constexpr int kCompositionColumns = 64;

// Name of the row that conserves electric charge next to the elements.
inline constexpr const char* kChargeRowName = "náboj";

struct CompoundTable {
    std::array<std::string, kMaxElements> elementNames;  // in order of first appearance
    int elementCount = 0;
    int lastElement = -1;  // element entered or increased last, −1 for none
    int compoundCount = 0;  // non-empty fields parsed
    // composition[k][e]: atoms of element e in the compound at position k.
    std::array<std::array<int, kCompositionColumns>, kMaxCompounds> composition{};
    // Electric charge of the compound at each position. Once any compound
    // is charged, one of the kMaxElements rows is kept for the charge.
    std::array<int, kMaxCompounds> charges{};
    bool charged = false;

    void Reset()
    {
        elementCount = 0;
        lastElement = -1;
        compoundCount = 0;
        for (auto& row : composition) row.fill(0);
        charges.fill(0);
        charged = false;
    }

    // Room for one more distinct element, counting the charge row if kept.
    bool HasRoomForElement() const { return elementCount + (charged ? 1 : 0) < kMaxElements; }

    // Appends the charges as the row kChargeRowName after the elements, so
    // that everything downstream conserves charge like an element.
    void AppendChargeRow()
    {
        const auto row = static_cast<std::size_t>(elementCount);
        elementNames[row] = kChargeRowName;
        for (int k = 0; k < compoundCount; ++k) composition[std::size_t(k)][row] = charges[std::size_t(k)];
        ++elementCount;
    }
};

}  // namespace zv
