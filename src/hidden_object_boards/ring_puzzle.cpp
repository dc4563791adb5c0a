#include "hidden_object_boards/ring_puzzle.h"

#include <algorithm>

#include "base/random.h"
#include "graphic/geometry_helpers.h"

float RingPuzzle::Randomize(int part, int count) {
    if (part < 0 || part >= kPartCount || count <= 0) return 0;
    const int turns = Lark::GameRandBelow(count);
    counts[part] = count;
    positions[part] = turns + 1;
    return static_cast<float>(turns) * 2 * kPi / static_cast<float>(count);
}

void RingPuzzle::Rotate(int part) {
    if (part >= 0 && part < kPartCount) positions[part] = positions[part] % counts[part] + 1;
}

bool RingPuzzle::IsSolved() const {
    const auto [p0, p1, p2, p3, p4, p5, p6, p7] = positions;
    const int sum = p0 + p3 + p6;
    return p1 + p4 + p7 == sum && p3 + p4 == sum && p1 + p3 + p5 == sum && p2 + p4 + p6 == sum;
}

std::vector<int> RingPuzzle::Save() const {
    std::vector<int> saved(positions.begin(), positions.end());
    saved.insert(saved.end(), counts.begin(), counts.end());
    return saved;
}

bool RingPuzzle::Restore(const std::vector<int>& saved) {
    if (saved.size() != 2 * kPartCount) return false;
    for (int part = 0; part < kPartCount; ++part) {
        const int position = saved[part];
        const int count = saved[kPartCount + part];
        if (count <= 0 || position < 1 || position > count) return false;
    }
    std::copy_n(saved.begin(), kPartCount, positions.begin());
    std::copy_n(saved.begin() + kPartCount, kPartCount, counts.begin());
    return true;
}
