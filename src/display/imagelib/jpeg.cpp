// Reads and writes JPEG files through libjpeg.
//
// The library leaves by longjmp when it fails, so the functions that call setjmp own nothing.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "base/byte_reader.h"
#include "display/imagelib/codec.h"
#include "platform/files.h"

namespace ImageLib {
namespace {

constexpr int kQuality = 80;

/// Keeps the library's last message, and jumps to `escape` on an error.
struct ErrorHandler : jpeg_error_mgr {
    explicit ErrorHandler(std::string& problem) : problem(problem) {
        jpeg_std_error(this);
        output_message = [](j_common_ptr codec) {
            char text[JMSG_LENGTH_MAX];
            codec->err->format_message(codec, text);
            static_cast<ErrorHandler*>(codec->err)->problem = text;
        };
        error_exit = [](j_common_ptr codec) {
            codec->err->output_message(codec);
            std::longjmp(static_cast<ErrorHandler*>(codec->err)->escape, 1);
        };
    }

    std::string& problem;
    std::jmp_buf escape;
};

/// The file that the library writes into memory from malloc.
struct Output {
    ~Output() { std::free(bytes); }

    unsigned char* bytes = nullptr;
    unsigned long size = 0;
};

JSAMPROW Row(const Image& image, size_t y) {
    return reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(&image.pixels[y * image.width]));
}

bool ReadPicture(jpeg_decompress_struct& jpeg, ErrorHandler& errors, const std::span<const uint8_t>& bytes,
                 Image& image) {
    if (setjmp(errors.escape) != 0) return false;
    jpeg_create_decompress(&jpeg);
    // This source ends a file that is cut short with a warning, and the picture still decodes.
    jpeg_mem_src(&jpeg, bytes.data(), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    if (!Allocate(image, jpeg.image_width, jpeg.image_height, errors.problem)) return false;

    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg);
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = Row(image, jpeg.output_scanline);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    return true;
}

bool Decode(std::span<const uint8_t> bytes, Image& image, std::string& problem) {
    ErrorHandler errors(problem);
    jpeg_decompress_struct jpeg{.err = &errors};
    const bool decoded = ReadPicture(jpeg, errors, bytes, image);
    jpeg_destroy_decompress(&jpeg);
    return decoded;
}

bool WritePicture(jpeg_compress_struct& jpeg, ErrorHandler& errors, const Image& image, Output& output) {
    if (setjmp(errors.escape) != 0) return false;
    jpeg_create_compress(&jpeg);
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = sizeof(uint32_t);
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, kQuality, TRUE);
    jpeg_mem_dest(&jpeg, &output.bytes, &output.size);

    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = Row(image, jpeg.next_scanline);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    return true;
}

}  // namespace

std::unique_ptr<Image> ReadJPEGImage(std::string_view path) {
    return ReadWith(Decode, path);
}

bool WriteJPEGImage(std::string_view path, const Image& image) {
    std::string problem;
    ErrorHandler errors(problem);
    Output output;
    jpeg_compress_struct jpeg{.err = &errors};
    const bool encoded = IsWhole(image) && WritePicture(jpeg, errors, image, output);
    jpeg_destroy_compress(&jpeg);
    return encoded && platform::ReplaceFile(path, Lark::AsText({output.bytes, output.size}));
}

}  // namespace ImageLib
