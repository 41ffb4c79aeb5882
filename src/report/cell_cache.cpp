/*
 * Formats a value into a cache slot behind two blanks and records the text length.
 */
#include "report/cell_cache.h"

#include "report/printf_format.h"

namespace zv {

static_assert(2 + kCell42gMaxLength < Cell42gCache::kWriteRoom, "a cell and its length fit in one slot");

void Cell42gCache::Fill(Slot& slot, std::uint64_t bits, double value)
{
    slot.bits = bits;
    slot.text[0] = ' ';
    slot.text[1] = ' ';
    const char* end = WriteCell42g(slot.text + 2, value);
    // At least 2 + 4 = 6, so a filled slot never looks empty.
    slot.text[kLengthByte] = char(end - slot.text);
}

}  // namespace zv
