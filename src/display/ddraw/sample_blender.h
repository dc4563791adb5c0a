// Blends runs of bilinear samples, as turned and sub-pixel drawing makes them, onto a locked surface.
#pragma once

#include "display/ddraw/surface_format.h"
#include "display/software/rotation.h"
#include "platform/surface.h"

namespace Lark {

enum class SampleBlend {
    Over,        ///< Alpha blending.
    OverTinted,  ///< Alpha blending, each channel scaled by the tint's level.
    Add,         ///< Adds the samples scaled by the tint's premultiplied levels.
};

/// Blends `run` into its row of `target`, which it must fit.
using SampleLoop = void (*)(const platform::SurfacePixels& target, const SampleRun& run, Levels tint);

/// The loop for a surface's format and a blend.
SampleLoop SampleLoopFor(platform::PixelFormat format, SampleBlend blend);

}  // namespace Lark
