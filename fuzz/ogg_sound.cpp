// Damaged Ogg Vorbis files, read whole as a sound and in pieces as music.
#include <array>

#include "base/diag/warning.h"
#include "input_file.h"
#include "platform/audio/decoders.h"
#include "sound/sound_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Lark::WarningCapture quiet;
    const std::string path = fuzz::WriteInputFile(data, size, ".ogg");
    if (const auto sample = Lark::ReadOgg(path))
        fuzz::Require(sample->IsPlayable(), "a sound that loads can be played");

    // Music is read piece by piece, and may seek.
    if (const auto stream = platform::OpenOggStream(std::string(reinterpret_cast<const char*>(data), size))) {
        fuzz::Require(stream->Format().IsPlayable(), "a stream has a playable format");
        std::array<uint8_t, 4096> pcm{};
        for (int pass = 0; pass < 2; ++pass) {
            while (stream->Read(pcm) > 0) {
            }
            stream->Seek(static_cast<uint32_t>(size));
        }
    }
    return 0;
}
