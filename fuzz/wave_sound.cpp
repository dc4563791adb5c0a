// Damaged wave files for the sound reader and its cache files.
#include <array>

#include "base/diag/warning.h"
#include "input_file.h"
#include "platform/audio/decoders.h"
#include "sound/sound_cache.h"
#include "sound/sound_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lark::WarningCapture quiet;
    const std::string path = fuzz::WriteInputFile(data, size, ".wav");
    if (const auto sample = Lark::ReadWave(path)) {
        fuzz::Require(sample->IsPlayable(), "a sound that loads can be played");
        // What a cache file holds comes back unchanged.
        const std::string cachePath = path + ".cache.wav";
        fuzz::Require(Lark::WriteCache(cachePath, *sample, path), "a cache file is written");
        const auto cached = Lark::ReadWave(cachePath);
        fuzz::Require(cached && cached->format == sample->format && cached->pcm == sample->pcm,
                      "a cache file reads back as the sound it was made from");
    }

    // Music takes another road, through the platform's own reader.
    if (const auto stream =
            platform::OpenWaveStream(std::string(reinterpret_cast<const char*>(data), size))) {
        fuzz::Require(stream->Format().IsPlayable(), "a stream has a playable format");
        std::array<uint8_t, 4096> pcm{};
        while (stream->Read(pcm) > 0) {
        }
    }
    return 0;
}
