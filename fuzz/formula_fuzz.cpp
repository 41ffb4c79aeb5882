// The compound fields through the data check, in the classic and in the
// extended formula notation: the 20 field texts are the input split at NUL
// bytes. Whatever is typed, the check either accepts it into a consistent
// composition table or names one faulty field, and the extended notation
// reads every classic formula of real elements alike.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chem/data_check.h"
#include "chem/element_symbols.h"
#include "fuzz_check.h"

namespace {

using zv::fuzz::Check;

class RecordingSink : public zv::MessageSink {
public:
    void ShowError(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;
};

bool IsFormulaByte(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The classic notation takes any symbol (abstract species A, B, AB); the
// extended one only the elements of the periodic table.
bool OnlyRealElements(const zv::CompoundTable& table)
{
    for (int e = 0; e < table.elementCount; ++e)
        if (!zv::IsElementSymbol(table.elementNames[std::size_t(e)])) return false;
    return true;
}

bool SameTable(const zv::CompoundTable& a, const zv::CompoundTable& b)
{
    return a.elementCount == b.elementCount && a.compoundCount == b.compoundCount && a.composition == b.composition &&
           a.elementNames == b.elementNames && a.charged == b.charged;
}

// What every accepted table holds, in either notation.
void CheckAcceptedTable(const zv::FieldList& fields, const zv::CompoundTable& table)
{
    int filled = 0;
    for (const std::string& text : fields.texts) filled += !text.empty();
    Check(table.compoundCount == filled, "one row per filled field");
    Check(table.elementCount >= 0 && table.elementCount <= zv::kMaxElements, "element count in range");
    // Only the extended notation knows charges; then they are the last row.
    const int atomRows = table.charged ? table.elementCount - 1 : table.elementCount;
    if (table.charged) Check(table.elementNames[std::size_t(atomRows)] == zv::kChargeRowName, "charges come last");
    for (int k = 0; k < zv::kMaxCompounds; ++k) {
        for (int e = 0; e < zv::kCompositionColumns; ++e) {
            const int cell = table.composition[std::size_t(k)][std::size_t(e)];
            Check(e < table.elementCount || cell == 0, "no atoms outside the element list");
            Check(k < table.compoundCount || cell == 0, "no atoms outside the compound rows");
            Check(e >= atomRows || cell >= 0, "atom counts are not negative");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    zv::FieldList fields;
    for (int k = 0; k < zv::kMaxCompounds && !input.empty(); ++k) {
        const std::size_t end = input.find('\0');
        fields.texts[std::size_t(k)] = std::string(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }

    zv::CompoundTable classic;
    bool classicPassed = false;
    for (const zv::FormulaNotation notation : {zv::FormulaNotation::Classic, zv::FormulaNotation::Extended}) {
        zv::CompoundTable table;
        RecordingSink sink;
        const bool accepted = zv::CheckData(fields, table, sink, notation);
        if (!accepted) {
            Check(sink.messages.size() == 1, "a refusal shows exactly one message");
            Check(sink.messages[0].rfind("Sloučenina č. ", 0) == 0, "the message names a field");
            Check(notation != zv::FormulaNotation::Extended || !classicPassed || !OnlyRealElements(classic),
                  "the extended notation accepts every classic formula of real elements");
            continue;
        }
        Check(sink.messages.empty(), "an accepted check shows nothing");
        CheckAcceptedTable(fields, table);

        if (notation == zv::FormulaNotation::Classic) {
            classicPassed = true;
            classic = table;
            Check(!table.charged, "the classic notation has no charges");
            for (const std::string& text : fields.texts) {
                if (text.empty()) continue;
                Check(text[0] >= 'A' && text[0] <= 'Z', "a classic formula starts with a capital letter");
                for (char c : text) Check(IsFormulaByte(c), "a classic formula holds letters and digits only");
            }
        } else if (classicPassed) {
            Check(SameTable(table, classic), "the extended notation reads a classic formula alike");
        }

        // The same fields give the same table.
        zv::CompoundTable again;
        RecordingSink silent;
        Check(zv::CheckData(fields, again, silent, notation) && SameTable(again, table), "a second check agrees");
    }
    return 0;
}
