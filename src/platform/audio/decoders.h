// Decoders of the compressed and tracked formats. Each takes a whole file, so that the audio thread
// never waits for a disk, and answers null for one that it cannot play.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/audio_stream.h"
#include "platform/audio/sample.h"

namespace platform {

std::unique_ptr<AudioStream> OpenWaveStream(std::string file);
std::unique_ptr<AudioStream> OpenOggStream(std::string file);
std::unique_ptr<AudioStream> OpenMp3Stream(std::string file);

/// Tracker music: MOD, XM, S3M, IT, MO3 and their kin.
std::unique_ptr<AudioStream> OpenModuleStream(std::string file);

/// The whole of an Ogg Vorbis file in 16 bits; nothing when any of it cannot be decoded.
std::optional<Sample> DecodeOgg(std::string file);

}  // namespace platform
