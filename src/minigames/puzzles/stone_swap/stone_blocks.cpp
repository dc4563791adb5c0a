#include "minigames/puzzles/stone_swap/stone_blocks.h"

#include <algorithm>

#include "base/random.h"
#include "graphic/geometry_helpers.h"

namespace {

constexpr float kHomeReach = 10;
constexpr int kShuffleSwaps = 100;

bool LiesAtHomeOf(const StoneBlocks::Block& block, const StoneBlocks::Block& owner) {
    return Distance(block.position, owner.home) < kHomeReach;
}

}  // namespace

bool StoneBlocks::Block::IsAtHome() const {
    return LiesAtHomeOf(*this, *this);
}

void StoneBlocks::Shuffle() {
    const int count = static_cast<int>(blocks.size());
    for (int swap = 0; swap < kShuffleSwaps && count > 0; ++swap) {
        const int first = Lark::GameRandBelow(count);
        Swap(first, Lark::GameRandBelow(count));
    }
}

bool StoneBlocks::Settle(size_t block) {
    return blocks[block].IsAtHome() && !std::exchange(blocks[block].settled, true);
}

bool StoneBlocks::AreAllSettled() const {
    return std::ranges::all_of(blocks, &Block::settled);
}

std::optional<std::pair<Lark::PointF, Lark::PointF>> StoneBlocks::FindHint() const {
    std::vector<Block> astray = blocks;
    std::erase_if(astray, [](const Block& block) { return block.IsAtHome(); });
    if (astray.empty()) return {};

    for (auto first = astray.begin(); first != astray.end(); ++first) {
        for (auto second = first + 1; second != astray.end(); ++second) {
            if (LiesAtHomeOf(*first, *second) && LiesAtHomeOf(*second, *first)) {
                return std::pair(first->position, second->position);
            }
        }
    }
    const Block& picked = astray[Lark::GameRandBelow(static_cast<int>(astray.size()))];
    for (const Block& other : astray) {
        if (LiesAtHomeOf(other, picked)) return std::pair(picked.position, other.position);
    }
    return {};
}

ClickOrder::Verdict ClickOrder::Press(int order) {
    if (order != count) return std::exchange(count, 0) > 0 ? Verdict::WrongMidway : Verdict::WrongAtStart;
    ++count;
    return Verdict::Right;
}
