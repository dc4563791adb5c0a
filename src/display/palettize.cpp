#include "display/palettize.h"

#include <array>

namespace Lark {
namespace {

/// Twice the palette, so that a search for a colour rarely passes more than one other.
constexpr uint32_t kSlotBits = 9;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;

uint32_t SlotOf(uint32_t value) {
    return value * 0x9E3779B1u >> (32 - kSlotBits);
}

}  // namespace

bool Palettize(std::span<const uint32_t> pixels, std::span<uint8_t> indices,
               std::span<uint32_t, kPaletteSize> palette) {
    // The colours found so far by their hash: each slot holds an index + 1, or 0 while it is free.
    std::array<uint16_t, kSlotMask + 1> slots{};
    size_t used = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        const uint32_t value = pixels[i];
        if (i > 0 && value == pixels[i - 1]) {
            indices[i] = indices[i - 1];
            continue;
        }
        uint32_t slot = SlotOf(value);
        while (slots[slot] != 0 && palette[slots[slot] - 1] != value) slot = (slot + 1) & kSlotMask;
        if (slots[slot] == 0) {
            if (used == kPaletteSize) return false;
            palette[used] = value;
            slots[slot] = static_cast<uint16_t>(++used);
        }
        indices[i] = static_cast<uint8_t>(slots[slot] - 1);
    }
    return true;
}

}  // namespace Lark
