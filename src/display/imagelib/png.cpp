// Reads and writes PNG files through libpng.
//
// The library leaves by longjmp when it fails, so the functions that call setjmp own nothing.
#include <png.h>

#include <algorithm>
#include <csetjmp>

#include "base/byte_reader.h"
#include "display/imagelib/codec.h"
#include "platform/files.h"

namespace ImageLib {
namespace {

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

/// The library's warnings concern chunks that the game does not use.
void IgnoreWarning(png_structp, png_const_charp) {}

void ReadBytes(png_structp png, png_bytep to, size_t count) {
    auto& reader = *static_cast<Lark::ByteReader*>(png_get_io_ptr(png));
    std::ranges::copy(reader.Take(count), to);
    if (reader.RanOut()) png_error(png, "Read Error");
}

void WriteBytes(png_structp png, png_bytep from, size_t count) {
    *static_cast<std::string*>(png_get_io_ptr(png)) += Lark::AsText({from, count});
}

void FlushNothing(png_structp) {}

void ReadRows(png_structp png, png_infop info, Image& image) {
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);

    for (int pass = 0; pass < passes; ++pass) {
        for (size_t start = 0; start < image.pixels.size(); start += image.width) {
            png_read_row(png, reinterpret_cast<png_bytep>(&image.pixels[start]), nullptr);
        }
    }
}

bool ReadPicture(png_structp png, png_infop info, Lark::ByteReader& reader, Image& image,
                 std::string& problem) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_read_fn(png, &reader, ReadBytes);
    // Each chunk's CRC already covers the compressed bytes, so the stream's own checksum adds nothing.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    if (!Allocate(image, png_get_image_width(png, info), png_get_image_height(png, info), problem))
        return false;
    ReadRows(png, info, image);
    png_read_end(png, nullptr);
    return true;
}

bool Decode(std::span<const uint8_t> bytes, Image& image, std::string& problem) {
    Lark::ByteReader reader(bytes);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &problem, OnError, IgnoreWarning);
    png_infop info = png_create_info_struct(png);
    const bool decoded = info && ReadPicture(png, info, reader, image, problem);
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
}

bool WritePicture(png_structp png, png_infop info, const Image& image, std::string& bytes) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_write_fn(png, &bytes, WriteBytes, FlushNothing);
    const png_color_8 significantBits{.red = 8, .green = 8, .blue = 8, .alpha = 8};
    png_set_sBIT(png, info, &significantBits);
    png_set_bgr(png);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (size_t start = 0; start < image.pixels.size(); start += image.width) {
        png_write_row(png, reinterpret_cast<png_const_bytep>(&image.pixels[start]));
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

std::unique_ptr<Image> ReadPNGImage(std::string_view path) {
    return ReadWith(Decode, path);
}

bool WritePNGImage(std::string_view path, const Image& image) {
    std::string bytes;
    std::string problem;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &problem, OnError, IgnoreWarning);
    png_infop info = png_create_info_struct(png);
    const bool encoded = info && IsWhole(image) && WritePicture(png, info, image, bytes);
    png_destroy_write_struct(&png, &info);
    return encoded && platform::ReplaceFile(path, bytes);
}

}  // namespace ImageLib
