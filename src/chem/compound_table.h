// The element list and the composition table that one data check builds.
#pragma once

#include <array>
#include <string>

namespace zv {

inline constexpr int kMaxCompounds = 20;
inline constexpr int kMaxElements = 20;
inline constexpr int kCompositionColumns = 64;

struct CompoundTable {
    std::array<std::string, kMaxElements> elementNames;  // in order of first appearance
    int elementCount = 0;
    int lastElement = -1;  // element entered or increased last, −1 for none
    int compoundCount = 0;  // non-empty fields parsed
    // composition[k][e]: atoms of element e in the compound at position k.
    std::array<std::array<int, kCompositionColumns>, kMaxCompounds> composition{};

    void Reset()
    {
        elementCount = 0;
        lastElement = -1;
        compoundCount = 0;
        for (auto& row : composition) row.fill(0);
    }
};

}  // namespace zv
