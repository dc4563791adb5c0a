// The rules of the carved wall: blocks that change places until each is home, and stones to press in order.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "display/geometry.h"

class StoneBlocks {
public:
    struct Block {
        [[nodiscard]] bool IsAtHome() const;

        Lark::PointF home;
        Lark::PointF position;
        bool settled = false;  ///< It has been found at home and moves no more.
    };

    /// Blocks are numbered from 0 as they are added.
    void Add(Lark::PointF home) { blocks.push_back({home, home}); }
    void Shuffle();
    void Swap(size_t first, size_t second) { std::swap(blocks[first].position, blocks[second].position); }
    /// True when the block is at home and was not settled before.
    bool Settle(size_t block);

    [[nodiscard]] const Block& operator[](size_t block) const { return blocks[block]; }
    [[nodiscard]] bool AreAllSettled() const;
    /// The places of two blocks whose exchange brings both home or, failing that, one.
    [[nodiscard]] std::optional<std::pair<Lark::PointF, Lark::PointF>> FindHint() const;

private:
    std::vector<Block> blocks;
};

class ClickOrder {
public:
    enum class Verdict { Right, WrongAtStart, WrongMidway };

    /// `order` is the pressed stone's place in the order, from 0. A wrong one starts the count again.
    Verdict Press(int order);
    [[nodiscard]] int GetCount() const { return count; }

private:
    int count = 0;
};
