// Ogg Vorbis files, decoded by Tremor.
#include <tremor/ivorbisfile.h>

#include <utility>

#include "platform/audio/decoders.h"
#include "platform/audio/encoded_file.h"

namespace platform {
namespace {

/// Silence packs so well that a small file could otherwise fill the memory. This is 25 minutes.
constexpr int64_t kMostDecodedBytes = int64_t{256} << 20;

constexpr ov_callbacks kCallbacks{
    .read_func = [](void* destination, size_t size, size_t count, void* file) -> size_t {
        return EncodedFile::From(file).Read(destination, size * count) / size;
    },
    .seek_func = [](void* file, ogg_int64_t offset, int origin) -> int {
        return EncodedFile::From(file).Seek(offset, origin) < 0 ? -1 : 0;
    },
    .close_func = [](void*) -> int { return 0; },
    .tell_func = [](void* file) -> long { return EncodedFile::From(file).Tell(); },
};

class OggStream final : public AudioStream {
public:
    explicit OggStream(std::string bytes) : file(std::move(bytes)) {
        isOpen = ov_open_callbacks(&file, &vorbis, nullptr, 0, kCallbacks) == 0;
        if (isOpen) format = FormatOfLink(0);
    }

    ~OggStream() override {
        if (isOpen) ov_clear(&vorbis);
    }

    [[nodiscard]] PcmFormat Format() const override { return format; }

    size_t Read(std::span<uint8_t> pcm) override {
        int link = 0;
        long size = OV_HOLE;
        // A hole is a damaged page, which the decoder has skipped.
        while (size == OV_HOLE) {
            size = ov_read(&vorbis, reinterpret_cast<char*>(pcm.data()), static_cast<int>(pcm.size()), &link);
        }
        // A chained file ends where its format changes.
        return size > 0 && FormatOfLink(link) == format ? static_cast<size_t>(size) : 0;
    }

    void Seek(uint32_t position) override {
        ov_pcm_seek(&vorbis, static_cast<ogg_int64_t>(position / format.FrameBytes()));
    }

    /// What the file says of itself; negative when it says nothing.
    int64_t DeclaredFrames() { return ov_pcm_total(&vorbis, -1); }

private:
    PcmFormat FormatOfLink(int link) {
        const vorbis_info* info = ov_info(&vorbis, link);
        if (!info) return {};
        return {.channels = static_cast<uint32_t>(info->channels),
                .bits = 16,
                .rate = static_cast<uint32_t>(info->rate)};
    }

    EncodedFile file;
    OggVorbis_File vorbis{};
    bool isOpen = false;
    PcmFormat format;
};

}  // namespace

std::unique_ptr<AudioStream> OpenOggStream(std::string file) {
    auto stream = std::make_unique<OggStream>(std::move(file));
    if (!stream->Format().IsPlayable()) return nullptr;
    return stream;
}

std::optional<Sample> DecodeOgg(std::string file) {
    OggStream stream(std::move(file));
    Sample sample{.format = stream.Format()};
    if (!sample.format.IsPlayable()) return std::nullopt;

    const auto frameBytes = static_cast<int64_t>(sample.format.FrameBytes());
    const int64_t frames = stream.DeclaredFrames();
    if (frames <= 0 || frames > kMostDecodedBytes / frameBytes) return std::nullopt;

    sample.pcm.resize(static_cast<size_t>(frames * frameBytes));
    for (std::span<uint8_t> rest = sample.pcm; !rest.empty();) {
        const size_t size = stream.Read(rest);
        if (size == 0) return std::nullopt;
        rest = rest.subspan(size);
    }
    return sample;
}

}  // namespace platform
