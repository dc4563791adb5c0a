#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "platform/thread.h"

namespace {

int64_t ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::strtoll(line.c_str() + 6, nullptr, 10);
    }
    return 0;
}

/// Blocks small enough that the C library takes them from its pools rather than mapping each one.
constexpr size_t kBlockBytes = 48 << 10;
constexpr size_t kBlocks = 1000;  // About 47 MiB.

using Blocks = std::vector<std::unique_ptr<char[]>>;

void Fill(Blocks& blocks) {
    for (size_t block = 0; block < kBlocks; ++block) {
        blocks.emplace_back(new char[kBlockBytes]);
        std::memset(blocks.back().get(), 1, kBlockBytes);
    }
}

/// A board built on a helper thread and freed on the main one, then the next board built on the main
/// one: how much more is resident than before, in KiB.
int64_t GrowthOfASecondBuild() {
    Blocks built;
    std::unique_ptr<char[]> stillHeld;
    platform::Thread([&] {
        Fill(built);
        // Something that the helper made last and that lives on keeps the pool from shrinking.
        stillHeld.reset(new char[64]);
    }).Join();
    const int64_t before = ResidentKib();
    built.clear();
    Blocks next;
    Fill(next);
    return ResidentKib() - before;
}

}  // namespace

TEST(MemoryPool, WhatAHelperThreadFreedServesTheMainThread) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP()
        << "the address sanitizer's allocator, which holds freed memory back, replaces the C library's pools";
#endif
    // In a fresh process, so that no thread of an earlier test holds a pool of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            platform::ShareOneMemoryPool();
            const int64_t growth = GrowthOfASecondBuild();
            std::exit(growth < int64_t{kBlocks * kBlockBytes / 1024 / 4} ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
