// MP3 files, decoded by mpg123.
#include <mpg123.h>

#include <utility>

#include "platform/audio/decoders.h"
#include "platform/audio/encoded_file.h"

namespace platform {
namespace {

mpg123_ssize_t ReadFile(void* file, void* destination, size_t size) {
    return static_cast<mpg123_ssize_t>(EncodedFile::From(file).Read(destination, size));
}

off_t SeekFile(void* file, off_t offset, int origin) {
    return EncodedFile::From(file).Seek(offset, origin);
}

class Mp3Stream final : public AudioStream {
public:
    explicit Mp3Stream(std::string bytes) : file(std::move(bytes)) {}

    bool Open() {
        if (!decoder) return false;
        mpg123_handle* handle = decoder.get();
        mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        mpg123_replace_reader_handle(handle, ReadFile, SeekFile, nullptr);
        AcceptOnly(kAnyRate, MPG123_MONO | MPG123_STEREO);

        long rate = 0;
        int channels = 0;
        int encoding = 0;
        if (mpg123_open_handle(handle, &file) != MPG123_OK) return false;
        if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) return false;

        // Should the format change within the file, the decoder now converts to this one.
        AcceptOnly(rate, channels);
        format = {
            .channels = static_cast<uint32_t>(channels), .bits = 16, .rate = static_cast<uint32_t>(rate)};
        return format.IsPlayable();
    }

    [[nodiscard]] PcmFormat Format() const override { return format; }

    size_t Read(std::span<uint8_t> pcm) override {
        size_t size = 0;
        int status = MPG123_NEW_FORMAT;
        while (status == MPG123_NEW_FORMAT && size == 0) {
            status = mpg123_read(decoder.get(), pcm.data(), pcm.size(), &size);
        }
        return size;
    }

    void Seek(uint32_t position) override {
        const auto frame = static_cast<off_t>(position / format.FrameBytes());
        if (frame == 0 || frame <= mpg123_length(decoder.get())) mpg123_seek(decoder.get(), frame, SEEK_SET);
    }

private:
    static constexpr long kAnyRate = 0;

    void AcceptOnly(long rate, int channels) {
        mpg123_format_none(decoder.get());
        mpg123_format2(decoder.get(), rate, channels, MPG123_ENC_SIGNED_16);
    }

    EncodedFile file;
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder{mpg123_new(nullptr, nullptr),
                                                                           mpg123_delete};
    PcmFormat format;
};

}  // namespace

std::unique_ptr<AudioStream> OpenMp3Stream(std::string file) {
    auto stream = std::make_unique<Mp3Stream>(std::move(file));
    if (!stream->Open()) return nullptr;
    return stream;
}

}  // namespace platform
