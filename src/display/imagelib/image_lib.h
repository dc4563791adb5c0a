// Image files to pixels and back.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ImageLib {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  ///< 0xAARRGGBB, rows from the top, without gaps.
};

constexpr uint32_t kDefaultAlphaOnlyColor = 0xFFFFFF;
/// The RGB colour of a picture that exists only as an alpha image. Each thread has its own.
extern thread_local uint32_t AlphaOnlyColor;

/// Loads from the archives or the disk; null when nothing loads.
///
/// A path without an extension tries .tga, .jpg, .png, .gif, .j2k and .jp2 in turn. The alpha image
/// of "dir/pic" is "dir/_pic" or "dir/pic_"; its blue channel becomes the picture's alpha.
std::unique_ptr<Image> GetImage(std::string_view path, bool lookForAlphaImage = true);

/// These give null quietly for a missing file, and with a warning for one that they cannot read.
std::unique_ptr<Image> ReadTGAImage(std::string_view path);
std::unique_ptr<Image> ReadPNGImage(std::string_view path);
std::unique_ptr<Image> ReadJPEGImage(std::string_view path);
std::unique_ptr<Image> ReadGIFImage(std::string_view path);
std::unique_ptr<Image> ReadJ2KImage(std::string_view path);

/// At quality 80, without the alpha.
bool WriteJPEGImage(std::string_view path, const Image& image);
bool WritePNGImage(std::string_view path, const Image& image);

}  // namespace ImageLib
