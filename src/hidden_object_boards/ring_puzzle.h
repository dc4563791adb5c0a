// The numbers of a puzzle of eight turning parts. Its pictures and clicks are the scene's.
#pragma once

#include <array>
#include <vector>

class RingPuzzle {
public:
    /// Gives the part that many positions and turns it to one of them. Returns its angle, in radians.
    float Randomize(int part, int count);
    /// One position on.
    void Rotate(int part);
    /// Five sums of the numbers that the parts show are equal.
    [[nodiscard]] bool IsSolved() const;

    /// Each part's position, then its count of positions.
    [[nodiscard]] std::vector<int> Save() const;
    /// False, changing nothing, unless the numbers are such as `Save` gives.
    bool Restore(const std::vector<int>& saved);

private:
    static constexpr int kPartCount = 8;

    std::array<int, kPartCount> positions{3, 4, 2, 3, 6, 3, 1, 2};  ///< From 1.
    std::array<int, kPartCount> counts{4, 5, 4, 6, 6, 5, 4, 5};
};
