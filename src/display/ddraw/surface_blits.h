// Drawing a memory image on a locked surface: plain, mirrored, stretched and rotated. Destinations are
// already clipped, and the source's alpha flags are up to date.
#pragma once

#include "display/color.h"
#include "display/geometry.h"
#include "display/software/rotation.h"
#include "display/software/stretch.h"
#include "platform/surface.h"

namespace Lark {

class MemoryImage;

enum class Mirroring { None, LeftToRight };

/// Blends the source's display-format copy, which is built when it is missing.
void SurfaceBlt(const platform::SurfacePixels& target, MemoryImage& source, Point at, const Rect& sourceRect,
                const Color& color, DrawMode mode);
/// Blends the source's own pixels and builds no caches: for pictures that change all the time.
void SurfaceBltRaw(const platform::SurfacePixels& target, MemoryImage& source, Point at,
                   const Rect& sourceRect);
void SurfaceBltMirror(const platform::SurfacePixels& target, MemoryImage& source, Point at,
                      const Rect& sourceRect, const Color& color, DrawMode mode);

/// Takes the nearest texel.
void SurfaceStretch(const platform::SurfacePixels& target, MemoryImage& source, const ClippedStretch& stretch,
                    const Color& color, DrawMode mode, Mirroring mirroring);

/// Samples bilinearly. `bounds` comes from `GetRotatedBltBounds`.
void SurfaceBltRotated(const platform::SurfacePixels& target, MemoryImage& source, const Rotation& rotation,
                       const RectD& bounds, const Color& color, DrawMode mode);

}  // namespace Lark
