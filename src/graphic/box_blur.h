// The blur and darkening of a frozen screen behind a dialog.
#pragma once

#include <cstdint>
#include <span>

namespace graphic {

/// Each pixel becomes the mean of the (2r+1)² square around it, divided by `darkening`, and opaque. The
/// rows are averaged first, each channel's sum divided by (2r+1)·darkening and rounded down; then the
/// columns of that, divided by 2r+1 and rounded down. What lies outside the picture counts as black. Wants
/// a radius of at least 0 and a darkening between 1 and 256; alpha is ignored.
void BlurAndDarken(std::span<uint32_t> pixels, int width, int height, int radius, int darkening);

}  // namespace graphic
