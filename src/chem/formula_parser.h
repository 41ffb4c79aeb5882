// Reads one chemical formula (symbols and counts) into a composition row.
#pragma once

#include <string>
#include <string_view>

#include "chem/compound_table.h"
#include "chem/message_sink.h"

namespace zv {

// Result of entering an atom count into the table.
enum class AddResult { Ok, NoElement, TooManyElements, TooLarge };

// Enters one more occurrence of symbol with count atoms into row.
AddResult AddElement(CompoundTable& table, std::string_view symbol, long long count, int row);

// Adds amount atoms to the element entered last.
AddResult AddToLastElement(CompoundTable& table, long long amount, int row);

// "Sloučenina č. N je chybná (<reason>" for the field with index fieldIndex.
std::string FormulaFaultMessage(int fieldIndex, std::string_view reason);

// Parses text (the field with index fieldIndex) into row. On a fault shows
// "Sloučenina č. N je chybná (<reason>" and returns false; a character that
// the extended notation reads adds the sink's ExtendedNotationHint as a
// second line.
bool ParseCompound(CompoundTable& table, std::string_view text, int fieldIndex, int row, MessageSink& sink);

}  // namespace zv
