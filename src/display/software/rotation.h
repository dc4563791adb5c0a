// Rotated drawing up to the blend: which destination pixels are touched, and their bilinear samples.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "display/geometry.h"
#include "display/software/texel_view.h"

namespace Lark {

struct Rotation {
    Rect sourceRect;  ///< Inside the source image.
    PointF position;  ///< Where its top-left corner lies before it turns.
    PointF center;    ///< Measured from that corner.
    double radians = 0;
};

/// The part of the clip rectangle that the turned picture can touch; nothing when that is empty.
std::optional<RectD> GetRotatedBltBounds(const Rotation& rotation, const Rect& clipRect);

/// Samples for `count` neighbouring destination pixels from (x, y) on. Each of a sample's four texels
/// has a share: its bilinear weight times its alpha.
struct SampleRun {
    static constexpr int kCapacity = 256;

    int x = 0;
    int y = 0;
    int count = 0;
    std::array<uint32_t, kCapacity> alpha;  ///< The sum of the shares, at most 254.
    std::array<uint32_t, kCapacity> red;  ///< The sum of channel × share: 256 times the premultiplied value.
    std::array<uint32_t, kCapacity> green;
    std::array<uint32_t, kCapacity> blue;
};

/// The `shareScale` that leaves the shares as they are.
constexpr uint32_t kFullShares = 256;

/// Hands `blend` every pixel of `bounds` whose 2 × 2 texels lie inside the source rectangle. Each share
/// is first multiplied by `shareScale` / 256.
///
/// Given the source's alpha run lengths, an unturned picture leaves out the long stretches whose texels
/// are all clear. That is only for a blend that leaves a pixel as it is under a sample of alpha 0.
void SampleRotated(const TexelView& source, const Rotation& rotation, const RectD& bounds,
                   uint32_t shareScale, const std::function<void(const SampleRun&)>& blend,
                   const uint8_t* alphaRuns = nullptr);

}  // namespace Lark
