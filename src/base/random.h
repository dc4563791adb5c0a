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

/// Seeds for a worker thread's own generators, taken from the calling thread's.
struct RandomFork {
    uint32_t framework = 0;
    uint32_t game = 0;
};
/// Draws once from each generator. Call it on the starting thread, at a moment its own play decides, and hand
/// the result to `DrawRandomOnThisThread` inside the worker.
RandomFork ForkRandom();
/// The calling thread draws and seeds from generators of its own from now on, which it keeps until it ends.
/// Without them, what a worker deals, and what its starter draws meanwhile, would depend on how the two
/// threads happen to take turns, and a run on a fixed seed would not repeat itself.
void DrawRandomOnThisThread(const RandomFork& fork);

}  // namespace Lark
