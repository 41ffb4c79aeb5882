// Fuzzes what the user types: the 20 compound fields (separated by NUL in
// the input) go through the data check, in the classic and in the extended
// formula notation, and the rest of the input is typed into the custom
// matrix dialog for the compounds that passed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "chem/data_check.h"
#include "engine/custom_matrix.h"

namespace {

class SilentSink : public zv::MessageSink {
public:
    void ShowError(const std::string&) override {}
};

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
    // The extended notation reads every formula of the classic one alike.
    zv::CompoundTable classic;
    bool classicPassed = false;
    for (const zv::FormulaNotation notation : {zv::FormulaNotation::Classic, zv::FormulaNotation::Extended}) {
        zv::Session session;
        SilentSink sink;
        const bool passed = zv::CheckData(fields, session.compounds, sink, notation);
        const zv::CompoundTable& t = session.compounds;
        if (notation == zv::FormulaNotation::Classic) {
            classicPassed = passed;
            classic = t;
        } else if (classicPassed && (!passed || t.elementCount != classic.elementCount ||
                                     t.compoundCount != classic.compoundCount || t.composition != classic.composition ||
                                     t.elementNames != classic.elementNames)) {
            std::abort();
        }
        if (!passed) continue;
        if (t.compoundCount > 20 || t.elementCount > 20) std::abort();
        // Only the extended notation knows charges; then they are the last row.
        if (t.charged && (notation == zv::FormulaNotation::Classic ||
                          t.elementNames[std::size_t(t.elementCount - 1)] != zv::kChargeRowName))
            std::abort();
        session.matrixCompoundCount = t.compoundCount;
        session.matrixReactionCount = t.compoundCount > 0 ? int(size % std::size_t(t.compoundCount + 1)) : 0;
        zv::ValidateCustomMatrix(session, input, size % 2 ? '.' : ',');
    }
    return 0;
}
