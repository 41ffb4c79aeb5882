// Checks all 20 fields and rebuilds the element list and composition table.
#pragma once

#include <string_view>

#include "chem/compound_fields.h"
#include "chem/compound_table.h"
#include "chem/formula_notation.h"
#include "chem/message_sink.h"

namespace zv {

// One field: an empty text is skipped, anything else is parsed into the
// next row, which must hold at least one atom (or be the electron of the
// extended notation). Returns false after its message has been shown.
bool CheckCompound(CompoundTable& table, std::string_view text, int fieldIndex, MessageSink& sink,
                   FormulaNotation notation = FormulaNotation::Classic);

// Resets the table and checks fields 1 … 20 in order, stopping at the first
// faulty one. When a compound is charged, the charge follows the elements
// as one more row. The caller keeps the dataChecked / customMatrixAccepted flags.
bool CheckData(const CompoundFields& fields, CompoundTable& table, MessageSink& sink,
               FormulaNotation notation = FormulaNotation::Classic);

// True when the classic notation refuses the fields and the extended one
// reads every one of them (a list of ions or hydrates). Shows nothing.
bool OnlyExtendedNotationReads(const CompoundFields& fields);

}  // namespace zv
