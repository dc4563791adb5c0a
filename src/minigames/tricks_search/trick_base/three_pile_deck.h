// The three-pile trick: name the pile that holds your item three times, and it ends up in the very middle.
#pragma once

#include <span>
#include <vector>

/// Slot k of pile p is slot p * `GetPileSize()` + k. The trick needs an odd pile size of at most nine.
class ThreePileDeck {
public:
    static constexpr int kPiles = 3;
    static constexpr int kDeals = 3;
    static constexpr int kNoItem = -1;

    struct Move {
        int item;
        int oldSlot;
        int newSlot;
    };

    /// The items are numbered from 0. All slots start empty.
    explicit ThreePileDeck(int itemCount = 0);

    /// A number that is no item leaves its slot empty, and a pile that does not exist is ignored.
    void Fill(int pile, std::span<const int> items);
    /// Gathers the piles with the named one in the middle and deals them out in turn. Every item gets a move,
    /// in the order of their numbers.
    std::vector<Move> Deal(int namedPile);

    [[nodiscard]] int GetPileSize() const { return static_cast<int>(slots.size()) / kPiles; }
    [[nodiscard]] const std::vector<int>& GetSlots() const { return slots; }
    [[nodiscard]] int GetDealCount() const { return dealCount; }
    [[nodiscard]] bool IsDealtOut() const { return dealCount >= kDeals; }
    [[nodiscard]] int GetMiddleItem() const { return slots.empty() ? kNoItem : slots[slots.size() / 2]; }

private:
    int itemCount;
    std::vector<int> slots;
    int dealCount = 0;
};
