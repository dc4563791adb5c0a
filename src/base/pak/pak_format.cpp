#include "base/pak/pak_format.h"

#include <cstddef>

namespace pak_format {

void CopyScrambling(std::span<const uint8_t> from, void* to) {
    const uint8_t* __restrict in = from.data();
    uint8_t* __restrict out = static_cast<uint8_t*>(to);
    // The compiler turns a loop of fixed length into vector instructions.
    constexpr size_t kBlock = 64;
    size_t done = 0;
    for (; done + kBlock <= from.size(); done += kBlock) {
#ifndef __clang__  // clang lacks the pragma, and learns as much from __restrict
#pragma GCC ivdep
#endif
#pragma GCC unroll 4
        for (size_t i = 0; i < kBlock; ++i) out[done + i] = in[done + i] ^ kScramble;
    }
    for (; done < from.size(); ++done) out[done] = in[done] ^ kScramble;
}

}  // namespace pak_format
