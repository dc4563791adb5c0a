// What the readers of the image formats share.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "display/imagelib/image_lib.h"

namespace ImageLib {

/// Turns a file's bytes into `image`. When it fails, or succeeds only in part, it says why in `problem`.
using Decoder = bool(std::span<const uint8_t> bytes, Image& image, std::string& problem);

/// Reads a file and decodes it; a problem is warned about under the file's name.
std::unique_ptr<Image> ReadWith(Decoder& decode, std::string_view path);

/// Sizes the image and leaves its pixels for the decoder to write, every one of them. Refuses a size of
/// nothing, and one so large that only a damaged file would claim it.
bool Allocate(Image& image, uint64_t width, uint64_t height, std::string& problem);

/// Whether the image has a size, and pixels to match.
bool IsWhole(const Image& image);

constexpr uint32_t OpaquePixel(uint32_t red, uint32_t green, uint32_t blue) {
    return 0xFF000000 | red << 16 | green << 8 | blue;
}

/// Notes the problem and gives a decoder its result.
inline bool Refuse(std::string& problem, std::string_view reason) {
    problem = reason;
    return false;
}

}  // namespace ImageLib
