// Wave files, read by SDL and turned into 16-bit samples in one or two channels.
#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/audio/decoders.h"

namespace platform {
namespace {

/// A file that was cut short still claims its chunks' whole lengths, and the loader would reserve that much
/// before it reads: four gigabytes for a few damaged bytes. No chunk can be longer than the rest of the file.
void ClampChunkLengths(std::string& file) {
    constexpr size_t kChunkHeaderBytes = 8;
    // The loader also takes a file without its "RIFF" header.
    const size_t firstChunk = file.starts_with("RIFF") ? 12 : file.starts_with("WAVE") ? 4 : file.size();
    for (size_t at = firstChunk; at + kChunkHeaderBytes <= file.size();) {
        auto* field = reinterpret_cast<uint8_t*>(file.data() + at + 4);
        uint32_t length = field[0] | field[1] << 8 | field[2] << 16 | uint32_t{field[3]} << 24;
        const size_t left = file.size() - at - kChunkHeaderBytes;
        if (length > left) {
            length = static_cast<uint32_t>(left);
            for (int i = 0; i < 4; ++i) field[i] = static_cast<uint8_t>(length >> 8 * i);
        }
        at += kChunkHeaderBytes + length + (length & 1);
    }
}

}  // namespace

std::unique_ptr<AudioStream> OpenWaveStream(std::string file) {
    if (file.empty() || file.size() > INT_MAX) return nullptr;
    ClampChunkLengths(file);

    SDL_AudioSpec found{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!SDL_LoadWAV_RW(source, SDL_TRUE, &found, &bytes, &size)) return nullptr;
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);

    // Whatever the file held, be it 8 bits, 24 bits, floats or more channels, becomes 16 bits in at most two.
    const Uint8 channels = std::min<Uint8>(found.channels, 2);
    SDL_AudioCVT conversion;
    const int plan = SDL_BuildAudioCVT(&conversion, found.format, found.channels, found.freq, AUDIO_S16LSB,
                                       channels, found.freq);
    if (plan < 0 || size == 0 || size > static_cast<Uint32>(INT_MAX / conversion.len_mult)) return nullptr;

    auto sample = std::make_shared<Sample>();
    sample->format = {.channels = channels, .bits = 16, .rate = static_cast<uint32_t>(found.freq)};
    sample->pcm.resize(size_t{size} * static_cast<size_t>(conversion.len_mult));
    std::copy_n(bytes, size, sample->pcm.data());
    conversion.buf = sample->pcm.data();
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) != 0) return nullptr;
    sample->pcm.resize(static_cast<size_t>(conversion.len_cvt));
    sample->pcm.shrink_to_fit();
    return OpenSampleStream(sample);
}

}  // namespace platform
