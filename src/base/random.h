// The two generators of random numbers: the framework's and the game's. Both are safe on any thread.
#pragma once

#include <cstdint>

namespace Lark {

/// Seeds the framework's generator, a Mersenne twister. It starts from 4357, which 0 stands for too.
void SeedRandom(uint32_t seed);
/// Its next number, from 0 to 2147483647.
uint32_t NextRandom();
/// From 0 to `count` - 1; 0 when `count` is not positive.
int RandomInt(int count);
/// From 0 to `range`, both included.
float RandomFloat(float range);

/// The largest number that `GameRand` gives. The particle formulas depend on this range.
constexpr int kGameRandMax = 32767;

void SeedGameRand(uint32_t seed);
/// The game's own generator: from 0 to `kGameRandMax`.
int GameRand();
/// `GameRand() % count`; 0 when `count` is not positive.
int GameRandBelow(int count);

}  // namespace Lark
