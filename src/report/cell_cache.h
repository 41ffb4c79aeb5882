// The printed cells of recently seen values, looked up by the value's exact
// bits. A row of the degree difference matrix has tens of thousands of cells
// but only a few thousand distinct values, so most cells are copied instead
// of formatted; each is exactly what the cell format gives for that double.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace zv {

class Cell42gCache {
public:
    // Room a written cell may touch: its text and the slack of a whole slot copy.
    static constexpr int kWriteRoom = 16;

    Cell42gCache() : slots_(std::size_t(1) << kSlotBits) {}

    // Writes two blanks and "%4.2g" of value at out, which must have
    // kWriteRoom bytes of room, and returns the end of the cell.
    char* Write(char* out, double value)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        Slot& slot = slots_[std::size_t((bits * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits))];
        if (slot.bits != bits || slot.text[kLengthByte] == 0) Fill(slot, bits, value);
        std::memcpy(out, slot.text, kWriteRoom);
        return out + slot.text[kLengthByte];
    }

private:
    static constexpr int kSlotBits = 12;
    static constexpr int kLengthByte = kWriteRoom - 1;  // the text's length, 0 in an empty slot

    struct Slot {
        std::uint64_t bits = 0;
        char text[kWriteRoom] = {};
    };

    static void Fill(Slot& slot, std::uint64_t bits, double value);

    std::vector<Slot> slots_;
};

}  // namespace zv
