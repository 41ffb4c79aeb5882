// The data check: rebuilds the element list and the composition table from
// the 20 compound fields, stopping at the first faulty formula.
#include "chem/data_check.h"

#include <string>

#include "chem/formula_parser.h"

namespace zv {

bool CheckCompound(CompoundTable& table, std::string_view text, int fieldIndex, MessageSink& sink)
{
    if (text.empty()) return true;
    if (!ParseCompound(table, text, fieldIndex, table.compoundCount, sink)) return false;
    ++table.compoundCount;
    return true;
}

bool CheckData(const CompoundFields& fields, CompoundTable& table, MessageSink& sink)
{
    table.Reset();
    for (int index = 0; index < kMaxCompounds; ++index) {
        const std::string text = fields.FieldText(index);
        if (!CheckCompound(table, text, index, sink)) return false;
    }
    return true;
}

}  // namespace zv
