// Moving a whole picture between ARGB pixels and a surface of the same size.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/surface.h"

namespace Lark {

/// A surface pixel that none of the picture's opaque pixels turns into, to stand for the others.
uint32_t ChooseColorKey(std::span<const uint32_t> argb, platform::PixelFormat format);

/// With a key, every pixel that is not opaque is written as the key.
void WriteSurface(const platform::SurfacePixels& target, std::span<const uint32_t> argb,
                  std::optional<uint32_t> key);

/// Pixels that equal the key come back transparent, all others opaque.
void ReadSurface(const platform::SurfacePixels& source, std::span<uint32_t> argb,
                 std::optional<uint32_t> key);

}  // namespace Lark
