#include "minigames/tricks_search/trick_base/three_pile_deck.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/random.h"

ThreePileDeck::ThreePileDeck(int itemCount)
    : itemCount(itemCount), slots(itemCount / kPiles * kPiles, kNoItem) {}

void ThreePileDeck::Fill(int pile, std::span<const int> items) {
    if (pile < 0 || pile >= kPiles) return;
    for (int place = 0; place < GetPileSize() && place < std::ssize(items); ++place) {
        const int item = items[place];
        slots[pile * GetPileSize() + place] = item >= 0 && item < itemCount ? item : kNoItem;
    }
}

std::vector<ThreePileDeck::Move> ThreePileDeck::Deal(int namedPile) {
    ++dealCount;
    std::array order{(namedPile + kPiles - 1) % kPiles, namedPile % kPiles, (namedPile + 1) % kPiles};
    if (Lark::GameRandBelow(6) > 2) std::ranges::reverse(order);

    const int size = GetPileSize();
    const std::vector<int> before = slots;
    std::vector<Move> moves;
    for (int gathered = 0; gathered < kPiles * size; ++gathered) {
        const int oldSlot = order[gathered / size] * size + gathered % size;
        const int newSlot = gathered % kPiles * size + gathered / kPiles;
        slots[newSlot] = before[oldSlot];
        if (before[oldSlot] != kNoItem) moves.push_back({before[oldSlot], oldSlot, newSlot});
    }
    std::ranges::stable_sort(moves, {}, &Move::item);
    return moves;
}
