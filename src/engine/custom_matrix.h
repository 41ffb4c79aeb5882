// Reads and checks a typed stoichiometric matrix.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/session.h"

namespace zv {

// Fills session.customMatrix from text (one line per reaction, n numbers per
// line) and tests it: the shape, every reaction balanced exactly on every
// element, and the reactions independent. decimalSeparator is the user's.
// A number of a typed matrix: [+-]?(digits[sep digits] | sep digits)([eE][+-]?digits)?,
// finite; anything else (inf, nan, hexadecimal, a foreign separator) is no number.
std::optional<double> ParseTypedNumber(std::string_view token, char decimalSeparator);

bool ValidateCustomMatrix(Session& session, std::string_view text, char decimalSeparator);

}  // namespace zv
