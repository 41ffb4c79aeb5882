// Exchanges the texts of two compound fields.
#include "chem/compound_fields.h"

#include <stdexcept>

namespace zv {

void SwapCompoundFields(CompoundFields& fields, int a, int b)
{
    if (a < 0 || a >= kMaxCompounds || b < 0 || b >= kMaxCompounds)
        throw std::out_of_range("compound field index out of range");
    const std::string textA = fields.FieldText(a);
    const std::string textB = fields.FieldText(b);
    fields.SetFieldText(a, textB);
    fields.SetFieldText(b, textA);
}

}  // namespace zv
