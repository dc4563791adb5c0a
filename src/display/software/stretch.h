// Clipping a stretched blit: the destination is cut, and the source in proportion.
#pragma once

#include <optional>

#include "display/geometry.h"

namespace Lark {

struct ClippedStretch {
    Rect destRect;
    RectD sourceArea;
};

/// Nothing when no part is visible.
std::optional<ClippedStretch> GetStretchSourceRect(const Rect& destRect, const Rect& clipRect,
                                                   const Rect& sourceRect);
/// The same for a picture that is mirrored left to right.
std::optional<ClippedStretch> GetStretchSourceRectMirrored(const Rect& destRect, const Rect& clipRect,
                                                           const Rect& sourceRect);

}  // namespace Lark
