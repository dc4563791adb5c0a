#include "display/imagelib/image_lib.h"

#include <string>

#include "base/paths.h"
#include "base/text.h"

namespace ImageLib {
namespace {

constexpr uint32_t kColorBits = 0xFFFFFF;

struct Format {
    std::string_view extension;
    std::unique_ptr<Image> (*read)(std::string_view path);
};

constexpr Format kFormats[] = {{".tga", ReadTGAImage}, {".jpg", ReadJPEGImage}, {".png", ReadPNGImage},
                               {".gif", ReadGIFImage}, {".j2k", ReadJ2KImage},  {".jp2", ReadJ2KImage}};

std::unique_ptr<Image> ReadAnyFormat(std::string_view path) {
    const std::string base = RemoveExtension(path);
    const std::string_view extension = path.substr(base.size());
    for (const Format& format : kFormats) {
        if (!extension.empty() && !Lark::EqualsNoCase(extension, format.extension)) continue;
        if (auto image = format.read(base + std::string(format.extension))) return image;
    }
    return nullptr;
}

std::unique_ptr<Image> ReadAlphaImage(std::string_view path) {
    const size_t nameStart = path.size() - Lark::GetFileName(path).size();
    auto image = ReadAnyFormat(std::string(path).insert(nameStart, "_"));
    return image ? std::move(image) : ReadAnyFormat(std::string(path) + '_');
}

constexpr uint32_t WithBlueAsAlpha(uint32_t color, uint32_t alphaPixel) {
    return alphaPixel << 24 | (color & kColorBits);
}

}  // namespace

thread_local uint32_t AlphaOnlyColor = kDefaultAlphaOnlyColor;

std::unique_ptr<Image> GetImage(std::string_view path, bool lookForAlphaImage) {
    auto image = ReadAnyFormat(path);
    auto alpha = lookForAlphaImage ? ReadAlphaImage(path) : nullptr;
    if (!alpha) return image;

    if (!image) {
        for (uint32_t& pixel : alpha->pixels) pixel = WithBlueAsAlpha(AlphaOnlyColor, pixel);
        return alpha;
    }
    if (image->width == alpha->width && image->height == alpha->height) {
        for (size_t i = 0; i < image->pixels.size(); ++i) {
            image->pixels[i] = WithBlueAsAlpha(image->pixels[i], alpha->pixels[i]);
        }
    }
    return image;
}

}  // namespace ImageLib
