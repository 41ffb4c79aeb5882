// Reads and checks a typed stoichiometric matrix.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/session.h"
#include "exact/integer_matrix.h"

namespace zv {

// Lines of a typed matrix: they end at CR, LF or CR LF, and a final line
// end starts no further line.
std::vector<std::string_view> SplitTypedLines(std::string_view text);
// The numbers of one line: tokens between blanks (spaces and tabs).
std::vector<std::string_view> SplitTypedTokens(std::string_view line);

// A number of a typed matrix: [+-]?(digits[sep[digits]] | sep digits)([eE][+-]?digits)?,
// finite; anything else (inf, nan, hexadecimal, a foreign separator) is no number.
std::optional<double> ParseTypedNumber(std::string_view token, char decimalSeparator);

// Fills session.customMatrix (and customMatrixExact) from text (one line per
// reaction, n numbers per line) and tests it: the shape, every reaction
// balanced exactly on every element, the numbers taken as the decimals they
// are, and the reactions independent. decimalSeparator is the user's.
bool ValidateCustomMatrix(Session& session, std::string_view text, char decimalSeparator);

// The text of the offered matrix S (compounds × reactions), one line per
// reaction, every number followed by a blank: "%4g" where that reads back as
// the same number, else every digit, so the unchanged offer is always
// accepted and means exactly S.
std::vector<std::string> OfferedMatrixLines(const exact::IntegerMatrix& S);

}  // namespace zv
