// Reading sound effects, from the archive or the disk, into samples.
#pragma once

#include <optional>
#include <string>

#include "platform/audio/sample.h"

namespace Lark {

/// The sound of that name (a path without extension): from its cache file, else the first of ".wav",
/// ".ogg" and ".au" that can be read. What had to be decoded is cached under `appDataFolder`.
std::optional<platform::Sample> LoadSample(const std::string& name, const std::string& appDataFolder);

// Each reader gives a whole, playable sample or nothing.

/// A RIFF WAVE file of plain PCM, or a cache file whose source has not changed.
std::optional<platform::Sample> ReadWave(const std::string& path);
std::optional<platform::Sample> ReadOgg(const std::string& path);
/// Sun audio, in µ-law or 8-bit linear.
std::optional<platform::Sample> ReadSnd(const std::string& path);

}  // namespace Lark
