// Reads JPEG 2000 files, bare or in their container, through OpenJPEG. The picture is always opaque.
#include <openjpeg.h>

#include <algorithm>

#include "base/byte_reader.h"
#include "base/text.h"
#include "display/imagelib/codec.h"

namespace ImageLib {
namespace {

constexpr std::string_view kBareSignature = "\xFF\x4F\xFF\x51";

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct Source {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

OPJ_SIZE_T Read(void* to, OPJ_SIZE_T count, void* user) {
    Source& source = *static_cast<Source*>(user);
    const auto bytes = Lark::ByteReader(source.bytes.subspan(source.position)).Take(count);
    std::ranges::copy(bytes, static_cast<uint8_t*>(to));
    source.position += bytes.size();
    return bytes.empty() ? static_cast<OPJ_SIZE_T>(-1) : bytes.size();
}

OPJ_BOOL Seek(OPJ_OFF_T position, void* user) {
    Source& source = *static_cast<Source*>(user);
    if (position < 0 || position > std::ssize(source.bytes)) return OPJ_FALSE;
    source.position = position;
    return OPJ_TRUE;
}

OPJ_OFF_T Skip(OPJ_OFF_T count, void* user) {
    return Seek(static_cast<OPJ_OFF_T>(static_cast<Source*>(user)->position) + count, user) ? count : -1;
}

Owned<opj_stream_t> OpenStream(Source& source) {
    constexpr size_t kBufferSize = 1 << 16;
    Owned<opj_stream_t> stream(opj_stream_create(kBufferSize, OPJ_TRUE), opj_stream_destroy);
    if (!stream) return stream;
    opj_stream_set_user_data(stream.get(), &source, nullptr);
    opj_stream_set_user_data_length(stream.get(), source.bytes.size());
    opj_stream_set_read_function(stream.get(), Read);
    opj_stream_set_seek_function(stream.get(), Seek);
    opj_stream_set_skip_function(stream.get(), Skip);
    return stream;
}

void KeepFirstError(const char* message, void* user) {
    std::string& problem = *static_cast<std::string*>(user);
    if (problem.empty()) problem = Lark::Trim(message);
}

bool IsUsable(const opj_image_comp_t& plane) {
    return plane.data && plane.w > 0 && plane.h > 0 && plane.dx > 0 && plane.dy > 0 && plane.prec > 0 &&
           plane.prec < 32;
}

/// A plane's value under a pixel, from 0 to 255. The plane may be coarser than the picture.
int Sample(const opj_image_comp_t& plane, uint32_t x, uint32_t y) {
    const size_t row = std::min(y / plane.dy, plane.h - 1);
    const int64_t largest = (int64_t{1} << plane.prec) - 1;
    const int64_t value =
        plane.data[row * plane.w + std::min(x / plane.dx, plane.w - 1)] + (plane.sgnd ? largest / 2 + 1 : 0);
    return static_cast<int>(plane.prec == 8 ? value & largest
                                            : std::clamp<int64_t>(value, 0, largest) * 255 / largest);
}

uint32_t FromLumaAndChroma(int luma, int blueChroma, int redChroma) {
    const auto channel = [&](double blueWeight, double redWeight) {
        const double value = luma + blueWeight * (blueChroma - 128) + redWeight * (redChroma - 128);
        return static_cast<uint32_t>(std::clamp(value + 0.5, 0.0, 255.0));
    };
    return OpaquePixel(channel(0, 1.402), channel(-0.344, -0.714), channel(1.772, 0));
}

bool Paint(Image& image, const opj_image_t& picture) {
    const std::span planes(picture.comps, picture.numcomps);
    if (planes.empty() || !std::ranges::all_of(planes, IsUsable) || picture.color_space == OPJ_CLRSPC_CMYK) {
        return false;
    }
    const bool grey = planes.size() < 3;
    auto pixel = image.pixels.begin();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const int first = Sample(planes[0], x, y);
            const int second = grey ? first : Sample(planes[1], x, y);
            const int third = grey ? first : Sample(planes[2], x, y);
            *pixel++ = !grey && picture.color_space == OPJ_CLRSPC_SYCC
                           ? FromLumaAndChroma(first, second, third)
                           : OpaquePixel(first, second, third);
        }
    }
    return true;
}

bool Decode(std::span<const uint8_t> bytes, Image& image, std::string& problem) {
    Source source{bytes};
    const Owned<opj_stream_t> stream = OpenStream(source);
    const bool bare = Lark::AsText(bytes).starts_with(kBareSignature);
    const Owned<opj_codec_t> codec(opj_create_decompress(bare ? OPJ_CODEC_J2K : OPJ_CODEC_JP2),
                                   opj_destroy_codec);
    if (!stream || !codec) return false;

    opj_set_error_handler(codec.get(), KeepFirstError, &problem);
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    opj_image_t* header = nullptr;
    const bool opened =
        opj_setup_decoder(codec.get(), &parameters) && opj_read_header(stream.get(), codec.get(), &header);
    const Owned<opj_image_t> picture(header, opj_image_destroy);

    if (!opened) return false;
    // The decoder spends about a microsecond on each pixel even when the file holds no data for it, so a few
    // bytes that declare a huge picture would hold the loader for a minute; no picture of a 2D game needs
    // more than this.
    constexpr uint64_t kMostDecodedPixels = 2048 * 2048;
    const uint64_t width = picture->x1 - picture->x0;
    const uint64_t height = picture->y1 - picture->y0;
    if (width * height > kMostDecodedPixels) {
        return Refuse(problem, "the picture is larger than 2048 by 2048 pixels");
    }
    return Allocate(image, width, height, problem) && opj_decode(codec.get(), stream.get(), picture.get()) &&
           opj_end_decompress(codec.get(), stream.get()) && Paint(image, *picture);
}

}  // namespace

std::unique_ptr<Image> ReadJ2KImage(std::string_view path) {
    return ReadWith(Decode, path);
}

}  // namespace ImageLib
