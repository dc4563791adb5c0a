// The checks that a drawing loop makes of its memory, once, where the sanitized build leaves the loop's file
// out of the address sanitizer's instrumenting (src/CMakeLists.txt names those files). The sanitizer would
// check every pixel's address, which costs a sanitized frame most of its time; a span checked whole catches
// what those checks catch. In any other build no check is even compiled: `LARK_CHECK(...)` leaves out what
// it holds, so that the optimised build's code stays as it is.
#pragma once

#include <cstddef>
#include <cstdint>

#if !LARK_CHECKS_SPANS_WHOLE
#define LARK_CHECK(...) static_cast<void>(0)
#else
#define LARK_CHECK(...) __VA_ARGS__

#include <sanitizer/asan_interface.h>

#include <cstdio>
#include <cstdlib>

namespace Lark::span_check {

/// Reports, as the sanitizer does, a byte of the `bytes` from `begin` on that the program may not use.
[[gnu::always_inline]] inline void Memory(const void* begin, size_t bytes, bool writes) {
    if (void* bad = __asan_region_is_poisoned(const_cast<void*>(begin), bytes))
        __asan_report_error(__builtin_return_address(0), __builtin_frame_address(0),
                            __builtin_frame_address(0), bad, writes ? 1 : 0, bytes);
}

/// The same for `count` things of type T from `begin` on, which must also stand at an address of their
/// own alignment, as the undefined-behaviour checks require of each.
template <class T>
[[gnu::always_inline]] inline void Array(const T* begin, size_t count, bool writes) {
    if (begin == nullptr || reinterpret_cast<uintptr_t>(begin) % alignof(T) != 0) {
        std::fputs("memory for a drawing loop at a null address or out of line with its type\n", stderr);
        std::abort();
    }
    Memory(begin, count * sizeof(T), writes);
}

/// The objects that a function left out of the instrumenting reads through its references.
template <class... T>
[[gnu::always_inline]] inline void Read(const T&... objects) {
    (Array(&objects, 1, false), ...);
}

/// Stops the program, saying `broken`, unless `holds`: for positions that a loop computes.
[[gnu::always_inline]] inline void Require(bool holds, const char* broken) {
    if (!holds) {
        std::fputs(broken, stderr);
        std::fputc('\n', stderr);
        std::abort();
    }
}

/// Stops the program unless each of `count` positions, in 16.16 fixed point from (x, y) on by (xStep, yStep)
/// each time, lies in a `width` × `height` rectangle with the texels right of it, below it and below right:
/// the four texels of a bilinear sample.
[[gnu::always_inline]] inline void SamplesInside(int width, int height, int64_t x, int64_t xStep, int64_t y,
                                                 int64_t yStep, int64_t count) {
    bool outside = false;
    for (int64_t i = 0; i < count; ++i) {
        const int64_t column = (x + i * xStep) >> 16;
        const int64_t row = (y + i * yStep) >> 16;
        outside |= (column < 0) | (column + 1 >= width) | (row < 0) | (row + 1 >= height);
    }
    Require(!outside, "a bilinear sample that reads texels outside its rectangle");
}

}  // namespace Lark::span_check

#endif
