// Appends a printed matrix to the results: an empty line, "title:", then per
// row two blanks and, per column, two blanks and the cell ("%4.2g" / "%4d").
#pragma once

#include <string>

#include "numeric/nr_containers.h"
#include "report/results_document.h"

namespace zv {

void PrintRealMatrix(ResultsDocument& doc, const NRMat<double>& matrix, const std::string& title);
// rowCount / columnCount < 0 print all rows / columns.
void PrintIntMatrix(ResultsDocument& doc, const NRMat<int>& matrix, const std::string& title, int rowCount = -1,
                    int columnCount = -1);

}  // namespace zv
