// What lives between commands besides the compound fields: the element list
// and composition table, the settings, the flags and the values a run leaves
// for the custom matrix dialog, and the intermediate results.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "chem/compound_table.h"
#include "chem/formula_notation.h"
#include "exact/rational_matrix.h"
#include "report/results_document.h"

namespace zv {

struct Session {
    CompoundTable compounds;
    int polynomialDegree = 2;
    FormulaNotation notation = FormulaNotation::Classic;

    bool dataChecked = false;
    bool customMatrixAccepted = false;

    std::vector<std::string> autoMatrixLines;
    int matrixCompoundCount = 0;
    int matrixReactionCount = 0;
    // customMatrix[compound position][reaction], written by the validation.
    std::array<std::array<double, kCompositionColumns>, kMaxCompounds> customMatrix{};
    // The same numbers exactly as typed (decimals are fractions), n × reactions.
    exact::RationalMatrix customMatrixExact{0, 0};

    // The results view's document ("Vystup"); replaced, never edited, by a
    // run, so a view may keep showing the old one until told of the new one.
    std::shared_ptr<ResultsDocument> results = std::make_shared<ResultsDocument>();
};

}  // namespace zv
