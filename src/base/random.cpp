#include "base/random.h"

#include <mutex>
#include <optional>
#include <random>

namespace Lark {
namespace {

constexpr uint32_t kDefaultSeed = 4357;
constexpr uint32_t kRandomMax = 0x7FFFFFFF;

/// A standard engine behind a lock, unless the calling thread has one of its own. Their sequences are the
/// same everywhere, which recorded demos need.
template <class Engine>
class SharedGenerator {
public:
    static SharedGenerator& Instance() {
        static SharedGenerator generator;
        return generator;
    }

    void Seed(uint32_t seed) {
        if (own) {
            own->seed(seed);
            return;
        }
        const std::scoped_lock lock(mutex);
        engine.seed(seed);
    }

    uint32_t Next() {
        if (own) return static_cast<uint32_t>((*own)());
        const std::scoped_lock lock(mutex);
        return static_cast<uint32_t>(engine());
    }

    static void GiveThisThreadItsOwn(uint32_t seed) { own.emplace(seed); }

private:
    std::mutex mutex;
    Engine engine{kDefaultSeed};
    static thread_local std::optional<Engine> own;
};

template <class Engine>
thread_local std::optional<Engine> SharedGenerator<Engine>::own;

using FrameworkGenerator = SharedGenerator<std::mt19937>;
/// Only its high bits are good, and `GameRand` takes the top 15.
using GameGenerator = SharedGenerator<std::linear_congruential_engine<uint32_t, 1664525, 1013904223, 0>>;

}  // namespace

void SeedRandom(uint32_t seed) {
    FrameworkGenerator::Instance().Seed(seed != 0 ? seed : kDefaultSeed);
}

uint32_t NextRandom() {
    return FrameworkGenerator::Instance().Next() & kRandomMax;
}

int RandomInt(int count) {
    return count > 0 ? static_cast<int>(NextRandom() % count) : 0;
}

float RandomFloat(float range) {
    return static_cast<float>(static_cast<double>(range) * NextRandom() / kRandomMax);
}

void SeedGameRand(uint32_t seed) {
    GameGenerator::Instance().Seed(seed);
}

int GameRand() {
    return static_cast<int>(GameGenerator::Instance().Next() >> 17);
}

int GameRandBelow(int count) {
    return count > 0 ? GameRand() % count : 0;
}

RandomFork ForkRandom() {
    return {FrameworkGenerator::Instance().Next(), GameGenerator::Instance().Next()};
}

void DrawRandomOnThisThread(const RandomFork& fork) {
    FrameworkGenerator::GiveThisThreadItsOwn(fork.framework != 0 ? fork.framework : kDefaultSeed);
    GameGenerator::GiveThisThreadItsOwn(fork.game);
}

}  // namespace Lark
