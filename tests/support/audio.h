// Sound files made on the spot, and measurements of what a mixer rendered.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/mixer.h"

namespace test {

/// A mono sine wave.
struct Tone {
    double hertz = 440;
    double seconds = 0.5;
    uint32_t rate = 22050;
    double amplitude = 10000;
};

std::string LittleEndian(uint64_t value, int bytes);
std::string BigEndian(uint64_t value, int bytes);

/// The tone in little-endian 16 bits.
std::string Pcm(const Tone& tone);

std::string Chunk(std::string_view id, std::string_view body);
std::string FormatChunk(uint32_t channels, uint32_t rate, uint32_t bits, uint32_t tag = 1);
std::string RiffWave(std::string_view chunks);

std::string WaveFile(const Tone& tone);
std::string OggFile(const Tone& tone);
std::string Mp3File(const Tone& tone);
/// A Sun audio file; encoding 1 is µ-law and 2 is signed 8 bits.
std::string SunFile(std::string_view data, uint32_t encoding, uint32_t rate);

/// A module of two orders: the first holds one note, the second the note an octave higher.
std::string ModuleFile();
constexpr double kModuleOrderSeconds = 1.28;
constexpr double kModuleFirstHertz = 260;

enum class Side { Left, Right };

/// The amplitude of one frequency. Exact when the frames hold a whole number of its periods.
double Level(std::span<const platform::StereoFrame> frames, double hertz, Side side = Side::Left);
/// The frequency of a single tone.
double Pitch(std::span<const platform::StereoFrame> frames);
/// The greatest magnitude on either side.
int Peak(std::span<const platform::StereoFrame> frames);

}  // namespace test
