// Exchanging two compound fields, and the texts of the filled ones.
#include "chem/compound_fields.h"

#include <stdexcept>

namespace zv {

void SwapCompoundFields(CompoundFields& fields, int a, int b)
{
    // Both indices are checked before any field is read or written, so a bad index throws and
    // leaves every field unchanged.
    if (a < 0 || a >= kMaxCompounds || b < 0 || b >= kMaxCompounds)
        throw std::out_of_range("compound field index out of range");
    // Both texts are copied before either write, so b's text survives being overwritten, and a ==
    // b leaves the field as it was.
    const std::string textA = fields.FieldText(a);
    const std::string textB = fields.FieldText(b);
    fields.SetFieldText(a, textB);
    fields.SetFieldText(b, textA);
}

std::vector<std::string> FilledFieldTexts(const CompoundFields& fields)
{
    std::vector<std::string> texts;
    // Empty fields are skipped, so the results close up: fields 1 and 3 filled give two texts.
    for (int k = 0; k < kMaxCompounds; ++k)
        if (std::string text = fields.FieldText(k); !text.empty()) texts.push_back(std::move(text));
    return texts;
}

}  // namespace zv
