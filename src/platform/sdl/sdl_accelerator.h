// The video card, reached through SDL's OpenGL renderer.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/accelerator.h"

namespace platform {

class SdlWindow;

/// Null for a renderer that does not draw with OpenGL: SDL's software one cannot add colours as we need.
std::unique_ptr<Accelerator> OpenSdlAccelerator(SdlWindow& window, SDL_Renderer* renderer);

}  // namespace platform
