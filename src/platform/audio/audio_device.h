// The system's audio output.
#pragma once

#include <memory>

#include "platform/audio/mixer.h"

namespace platform {

/// A mixer that the default device plays for as long as it lives; null when no device can be opened.
std::unique_ptr<Mixer> OpenAudioDevice();

}  // namespace platform
