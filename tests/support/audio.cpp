#include "support/audio.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

#include "support/temp_folder.h"

namespace test {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// Runs a command that turns the file "in.wav" into the file "out".
std::string Encode(const Tone& tone, const std::string& command) {
    const TempFolder folder;
    folder.Write("in.wav", WaveFile(tone));
    if (std::system(("cd '" + folder.Path() + "' && " + command).c_str()) != 0) {
        throw std::runtime_error("failed: " + command);
    }
    return folder.Read("out");
}

/// 64 rows of one tick each, with a single note at the start.
std::string ModulePattern(uint32_t period) {
    constexpr uint32_t kFirstInstrumentAtOneTickPerRow = 0x1F01;
    std::string pattern = BigEndian(period, 2) + BigEndian(kFirstInstrumentAtOneTickPerRow, 2);
    pattern.resize(1024);
    return pattern;
}

}  // namespace

std::string LittleEndian(uint64_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

std::string BigEndian(uint64_t value, int bytes) {
    const std::string text = LittleEndian(value, bytes);
    return {text.rbegin(), text.rend()};
}

std::string Pcm(const Tone& tone) {
    std::string pcm;
    for (long i = 0; i < std::lround(tone.seconds * tone.rate); ++i) {
        pcm += LittleEndian(std::lround(tone.amplitude * std::sin(kTurn * tone.hertz * i / tone.rate)), 2);
    }
    return pcm;
}

std::string Chunk(std::string_view id, std::string_view body) {
    return std::string(id) + LittleEndian(body.size(), 4) + std::string(body);
}

std::string FormatChunk(uint32_t channels, uint32_t rate, uint32_t bits, uint32_t tag) {
    const uint32_t frameBytes = channels * bits / 8;
    return Chunk("fmt ", LittleEndian(tag, 2) + LittleEndian(channels, 2) + LittleEndian(rate, 4) +
                             LittleEndian(rate * frameBytes, 4) + LittleEndian(frameBytes, 2) +
                             LittleEndian(bits, 2));
}

std::string RiffWave(std::string_view chunks) {
    return Chunk("RIFF", "WAVE" + std::string(chunks));
}

std::string WaveFile(const Tone& tone) {
    return RiffWave(FormatChunk(1, tone.rate, 16) + Chunk("data", Pcm(tone)));
}

std::string OggFile(const Tone& tone) {
    return Encode(tone, "oggenc --quiet --serial 1 -q 8 -o out in.wav");
}

std::string Mp3File(const Tone& tone) {
    return Encode(tone, "lame --quiet -V 0 in.wav out");
}

std::string SunFile(std::string_view data, uint32_t encoding, uint32_t rate) {
    return ".snd" + BigEndian(28, 4) + BigEndian(data.size(), 4) + BigEndian(encoding, 4) +
           BigEndian(rate, 4) + BigEndian(1, 4) + "note" + std::string(data);
}

std::string ModuleFile() {
    constexpr int kWaveBytes = 32;
    constexpr int kFullVolume = 64;
    std::string file(42, '\0');  // The song's and the first instrument's names.
    file += BigEndian(kWaveBytes / 2, 2) + BigEndian(kFullVolume, 2) + BigEndian(0, 2) +
            BigEndian(kWaveBytes / 2, 2);
    file.resize(950);  // Thirty empty instruments.
    file += {2, 0, 0, 1};
    file.resize(1080);
    file += "M.K." + ModulePattern(428) + ModulePattern(214);
    for (int i = 0; i < kWaveBytes; ++i) file += static_cast<char>(100 * std::sin(kTurn * i / kWaveBytes));
    return file;
}

double Level(std::span<const platform::StereoFrame> frames, double hertz, Side side) {
    std::complex<double> sum;
    for (size_t i = 0; i < frames.size(); ++i) {
        const double value = side == Side::Left ? frames[i].left : frames[i].right;
        sum += value * std::polar(1.0, kTurn * hertz * i / platform::Mixer::kRate);
    }
    return 2 * std::abs(sum) / frames.size();
}

double Pitch(std::span<const platform::StereoFrame> frames) {
    int rises = 0;
    for (size_t i = 1; i < frames.size(); ++i) rises += frames[i - 1].left <= 0 && frames[i].left > 0;
    return 1.0 * rises * platform::Mixer::kRate / frames.size();
}

int Peak(std::span<const platform::StereoFrame> frames) {
    int peak = 0;
    for (const auto& frame : frames) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

}  // namespace test
