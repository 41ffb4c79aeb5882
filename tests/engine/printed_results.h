// Reading numbers back from the printed results: the rows of a printed
// matrix and the exponents of a coefficient line.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zv::testing {

// The rows from line from up to the next empty line.
inline std::vector<std::vector<double>> ParseRows(const std::vector<std::string>& lines, std::size_t from)
{
    std::vector<std::vector<double>> rows;
    for (std::size_t i = from; i < lines.size() && !lines[i].empty(); ++i) {
        std::istringstream in(lines[i]);
        std::vector<double> row;
        for (double v; in >> v;) row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

// The line after the first line equal to title.
inline std::size_t After(const std::vector<std::string>& lines, const std::string& title)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == title) return i + 1;
    ADD_FAILURE() << "no " << title;
    return lines.size();
}

// "L2 = K1^-0.5 * K2" → exponents of K1 … Kq.
inline std::vector<double> ParseCoefficient(const std::string& line, int q)
{
    std::vector<double> exponents(std::size_t(q), 0.0);
    const std::size_t eq = line.find(" = ");
    std::istringstream in(line.substr(eq + 3));
    std::string factor;
    while (in >> factor) {
        if (factor == "*") continue;
        const std::size_t caret = factor.find('^');
        const int j = std::stoi(factor.substr(1, caret)) - 1;
        exponents[std::size_t(j)] = caret == std::string::npos ? 1.0 : std::stod(factor.substr(caret + 1));
    }
    return exponents;
}

}  // namespace zv::testing
