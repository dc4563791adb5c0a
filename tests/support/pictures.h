// Making, reading, saving and comparing pictures in tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "display/memory_image.h"

namespace test {

/// An image of one colour, or of the given pixels row by row; its alpha flags are up to date.
std::unique_ptr<Lark::MemoryImage> SolidImage(int width, int height, uint32_t argb);
std::unique_ptr<Lark::MemoryImage> ImageOf(int width, std::span<const uint32_t> pixels);
/// Random colours, the same for the same seed; about a quarter are transparent and a quarter opaque.
std::vector<uint32_t> RandomPixels(size_t count, unsigned seed);

std::vector<uint32_t> PixelsOf(Lark::MemoryImage& image);
uint32_t PixelAt(Lark::MemoryImage& image, int x, int y);
/// Whether a colour channel of one pixel (alpha aside) lies at least `change`, of 255, from the other's.
bool DiffersBy(uint32_t one, uint32_t other, int change);

/// Writes `<build folder>/pictures/<name>.png` for people to look at, and returns its path.
std::string SavePicture(Lark::MemoryImage& image, std::string_view name);

/// How far two pictures may be apart and still count as the same.
struct Tolerance {
    int perChannel = 0;
    /// The share of pixels, 0..1, that may differ by more than that.
    double strayShare = 0;
    bool compareAlpha = true;
};

/// For `EXPECT_TRUE`; a failure names the first pixel that differs.
testing::AssertionResult SamePicture(Lark::MemoryImage& actual, Lark::MemoryImage& expected,
                                     const Tolerance& tolerance = {});

}  // namespace test
