#include "sound/sound_cache.h"

#include <algorithm>
#include <vector>

#include "base/paths.h"
#include "base/text.h"
#include "platform/files.h"

namespace Lark {
namespace {

constexpr uint8_t kScramble = 0x5A;

/// What the "RIFF" length counts besides the data: the header of a plain WAVE file, not the added chunks.
constexpr size_t kPlainHeaderBytes = 36;

template <class Unsigned>
std::string LittleEndian(uint64_t value) {
    std::string bytes;
    for (size_t i = 0; i < sizeof(Unsigned); ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

std::string Chunk(const char* id, const std::string& body) {
    return id + LittleEndian<uint32_t>(body.size()) + body;
}

std::string FormatChunk(const platform::PcmFormat& format) {
    return Chunk("fmt ", LittleEndian<uint16_t>(kPcmFormatTag) + LittleEndian<uint16_t>(format.channels) +
                             LittleEndian<uint32_t>(format.rate) +
                             LittleEndian<uint32_t>(format.rate * format.FrameBytes()) +
                             LittleEndian<uint16_t>(format.FrameBytes()) +
                             LittleEndian<uint16_t>(format.bits));
}

std::string SourceChunk(const std::string& path) {
    return Chunk("dep ",
                 LittleEndian<uint16_t>(path.size()) + path + LittleEndian<uint64_t>(GetSourceTime(path)));
}

std::string DataChunk(const std::vector<uint8_t>& pcm) {
    std::string data(pcm.size(), '\0');
    std::ranges::transform(pcm, data.begin(),
                           [](uint8_t byte) { return static_cast<char>(byte ^ kScramble); });
    return Chunk("data", data);
}

bool IsCacheable(const std::string& name) {
    if (name.size() <= 2 || IsPathSeparator(name[0]) || name[1] == ':') return false;
    return std::ranges::count(SplitString("/\\", name), "..") == 0;
}

}  // namespace

std::string CachePath(const std::string& name, const std::string& appDataFolder) {
    if (appDataFolder.empty() || !IsCacheable(name)) return "";
    return AddTrailingSlash(appDataFolder) + "cached/" + name + ".wav";
}

uint64_t GetSourceTime(const std::string& path) {
    constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    constexpr uint64_t kUnitsPerSecond = 10'000'000;
    const auto info = platform::GetFileInfo(path);
    return info ? static_cast<uint64_t>(info->writeTime + kSecondsFrom1601To1970) * kUnitsPerSecond : 0;
}

bool WriteCache(const std::string& cachePath, const platform::Sample& sample, const std::string& sourcePath) {
    if (cachePath.empty()) return false;
    MakeDirectories(GetFileFolder(cachePath));
    return platform::ReplaceFile(
        cachePath, "RIFF" + LittleEndian<uint32_t>(sample.pcm.size() + kPlainHeaderBytes) + "WAVE" +
                       FormatChunk(sample.format) + SourceChunk(sourcePath) +
                       Chunk("xor ", LittleEndian<uint8_t>(kScramble)) + DataChunk(sample.pcm));
}

}  // namespace Lark
