// The data check: rebuilds the element list and the composition table from
// the 20 compound fields, stopping at the first faulty formula.
#include "chem/data_check.h"

#include <algorithm>
#include <string>

#include "chem/extended_formula_parser.h"
#include "chem/formula_parser.h"

namespace zv {

namespace {

class SilentSink : public MessageSink {
public:
    void ShowError(const std::string&) override {}
};

bool HasAtoms(const CompoundTable& table, int row)
{
    const auto& cells = table.composition[std::size_t(row)];
    return std::any_of(cells.begin(), cells.end(), [](int atoms) { return atoms != 0; });
}

}  // namespace

bool CheckCompound(CompoundTable& table, std::string_view text, int fieldIndex, MessageSink& sink,
                   FormulaNotation notation)
{
    if (text.empty()) return true;
    const int row = table.compoundCount;
    const bool parsed = notation == FormulaNotation::Extended
                            ? ParseExtendedCompound(table, text, fieldIndex, row, sink)
                            : ParseCompound(table, text, fieldIndex, row, sink);
    if (!parsed) return false;
    // H0 would be a compound made of nothing, which every reaction could
    // create or destroy at will. The electron has no atoms but its charge.
    if (!HasAtoms(table, row) && table.charges[std::size_t(row)] == 0) {
        sink.ShowError(FormulaFaultMessage(fieldIndex, "Sloučenina bez atomů)"));
        return false;
    }
    ++table.compoundCount;
    return true;
}

bool CheckData(const CompoundFields& fields, CompoundTable& table, MessageSink& sink, FormulaNotation notation)
{
    table.Reset();
    for (int index = 0; index < kMaxCompounds; ++index) {
        const std::string text = fields.FieldText(index);
        if (!CheckCompound(table, text, index, sink, notation)) {
            sink.FaultyFieldShown(index);
            return false;
        }
    }
    if (table.charged) table.AppendChargeRow();
    return true;
}

bool OnlyExtendedNotationReads(const CompoundFields& fields)
{
    CompoundTable table;
    SilentSink sink;
    return !CheckData(fields, table, sink, FormulaNotation::Classic) &&
           CheckData(fields, table, sink, FormulaNotation::Extended);
}

}  // namespace zv
