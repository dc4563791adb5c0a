// Marks a function whose pixel loop is worth compiling a second time for wider vectors.
#pragma once

// The choice is made while the program loads, before a sanitizer's run-time is ready for it.
#if defined(__x86_64__) && !defined(__clang__) && !defined(LARK_SANITIZED)
#define LARK_VECTORISED __attribute__((flatten, target_clones("avx2", "default")))
#else
#define LARK_VECTORISED __attribute__((noinline))
#endif
