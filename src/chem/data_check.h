// Checks all 20 fields and rebuilds the element list and composition table.
#pragma once

#include <string_view>

#include "chem/compound_fields.h"
#include "chem/compound_table.h"
#include "chem/message_sink.h"

namespace zv {

// One field: an empty text is skipped, anything else is parsed into the
// next row, which must hold at least one atom. Returns false after its
// message has been shown.
bool CheckCompound(CompoundTable& table, std::string_view text, int fieldIndex, MessageSink& sink);

// Resets the table and checks fields 1 … 20 in order, stopping at the first
// faulty one. The caller keeps the dataChecked / customMatrixAccepted flags.
bool CheckData(const CompoundFields& fields, CompoundTable& table, MessageSink& sink);

}  // namespace zv
