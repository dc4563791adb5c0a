#include "sound/sound_files.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/pak/pak_file.h"
#include "platform/audio/decoders.h"
#include "sound/field_reader.h"
#include "sound/sound_cache.h"

namespace Lark {
namespace {

using platform::PcmFormat;
using platform::Sample;

std::optional<Sample> IfPlayable(Sample sample) {
    if (!sample.IsPlayable()) return std::nullopt;
    return sample;
}

/// An unplayable format for anything but plain PCM.
PcmFormat ReadFormatChunk(FieldReader& file) {
    constexpr size_t kDerivedFieldBytes = 6;
    PcmFormat format;
    if (file.LittleEndian<uint16_t>() != kPcmFormatTag) return format;
    format.channels = file.LittleEndian<uint16_t>();
    format.rate = file.LittleEndian<uint32_t>();
    file.MoveTo(file.Position() + kDerivedFieldBytes);
    format.bits = file.LittleEndian<uint16_t>();
    return format;
}

bool SourceIsUnchanged(FieldReader& file) {
    constexpr uint16_t kLongestName = 255;
    const std::string source = file.Text(std::min(file.LittleEndian<uint16_t>(), kLongestName));
    return file.LittleEndian<uint64_t>() == GetSourceTime(source);
}

int16_t ExpandMuLaw(uint8_t code) {
    // The magnitude is a line in each sixteenth of the codes: these are its values at 0, loudest first.
    constexpr int kIntercepts[] = {40672, 22368, 12192, 0xCE * 32, 0xDD * 16, 0xEB * 8, 0xF7 * 4, 0xFF * 2};
    const int x = code | 0x80;
    const int segment = (x >> 4) - 8;
    const int magnitude = 4 * (kIntercepts[segment] - (256 >> segment) * x);
    return static_cast<int16_t>(code < 0x80 ? -magnitude : magnitude);
}

std::vector<uint8_t> ExpandMuLaw(const std::vector<uint8_t>& codes) {
    std::vector<uint8_t> pcm;
    pcm.reserve(2 * codes.size());
    for (const uint8_t code : codes) {
        const auto value = static_cast<uint16_t>(ExpandMuLaw(code));
        pcm.push_back(static_cast<uint8_t>(value));
        pcm.push_back(static_cast<uint8_t>(value >> 8));
    }
    return pcm;
}

}  // namespace

std::optional<Sample> LoadSample(const std::string& name, const std::string& appDataFolder) {
    const std::string cachePath = CachePath(name, appDataFolder);
    if (!cachePath.empty()) {
        if (auto sample = ReadWave(cachePath)) return sample;
    }
    if (auto sample = ReadWave(name + ".wav")) return sample;

    for (const auto& [extension, decode] : {std::pair{".ogg", &ReadOgg}, {".au", &ReadSnd}}) {
        const std::string source = name + extension;
        if (auto sample = decode(source)) {
            WriteCache(cachePath, *sample, source);
            return sample;
        }
    }
    return std::nullopt;
}

std::optional<Sample> ReadWave(const std::string& path) {
    FieldReader file(path);
    if (file.Text(4) != "RIFF") return std::nullopt;
    file.LittleEndian<uint32_t>();  // The file's length, which cache files understate.
    if (file.Text(4) != "WAVE") return std::nullopt;

    Sample sample{.format = {.channels = 1, .bits = 16, .rate = 22050}};
    uint8_t scramble = 0;
    while (file.IsOk()) {
        const std::string id = file.Text(4);
        const auto length = file.LittleEndian<uint32_t>();
        // A chunk of odd length has no pad byte: cache files are written that way.
        const size_t nextChunk = file.Position() + length;
        if (id == "fmt ") {
            sample.format = ReadFormatChunk(file);
            if (!sample.format.IsPlayable()) break;
        } else if (id == "dep ") {
            if (!SourceIsUnchanged(file)) break;
        } else if (id == "xor ") {
            scramble = file.LittleEndian<uint8_t>();
        } else if (id == "data") {
            sample.pcm = file.Bytes(length);
            for (uint8_t& byte : sample.pcm) byte ^= scramble;
            return IfPlayable(std::move(sample));
        }
        file.MoveTo(nextChunk);
    }
    return std::nullopt;
}

std::optional<Sample> ReadOgg(const std::string& path) {
    auto file = PakReadWholeFile(path);
    if (!file) return std::nullopt;
    return platform::DecodeOgg(std::move(*file));
}

std::optional<Sample> ReadSnd(const std::string& path) {
    enum class Encoding : uint32_t { MuLaw = 1, Linear8 = 2 };

    FieldReader file(path);
    if (file.Text(4) != ".snd") return std::nullopt;
    const auto dataOffset = file.BigEndian<uint32_t>();
    const auto dataSize = file.BigEndian<uint32_t>();
    const Encoding encoding{file.BigEndian<uint32_t>()};
    Sample sample;
    sample.format.rate = file.BigEndian<uint32_t>();
    sample.format.channels = file.BigEndian<uint32_t>();
    file.MoveTo(dataOffset);

    if (encoding == Encoding::MuLaw) {
        sample.format.bits = 16;
        sample.pcm = ExpandMuLaw(file.Bytes(dataSize));
    } else if (encoding == Encoding::Linear8) {
        sample.format.bits = 8;
        sample.pcm = file.Bytes(dataSize);
        for (uint8_t& byte : sample.pcm) byte ^= 0x80;  // Signed to unsigned.
    }
    return IfPlayable(std::move(sample));
}

}  // namespace Lark
