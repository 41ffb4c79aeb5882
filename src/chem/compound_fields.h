// The 20 compound fields, the only store of the formulas. Field index 0 is
// the field numbered 1.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "chem/compound_table.h"

namespace zv {

class CompoundFields {
public:
    virtual ~CompoundFields() = default;
    virtual std::string FieldText(int index) const = 0;
    virtual void SetFieldText(int index, const std::string& text) = 0;
};

// Plain list of field texts, for the command line and the tests.
class FieldList : public CompoundFields {
public:
    std::array<std::string, kMaxCompounds> texts;
    std::string FieldText(int index) const override { return texts[index]; }
    void SetFieldText(int index, const std::string& text) override { texts[index] = text; }
};

// Exchanges the texts of fields a and b (0 … 19): b's text goes into a first.
void SwapCompoundFields(CompoundFields& fields, int a, int b);

// The texts of the fields that hold one, in field order: the compounds in the
// order of their positions in a run.
std::vector<std::string> FilledFieldTexts(const CompoundFields& fields);

}  // namespace zv
