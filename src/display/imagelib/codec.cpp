#include "display/imagelib/codec.h"

#include <bit>

#include "base/byte_reader.h"
#include "base/diag/warning.h"
#include "base/pak/pak_file.h"

namespace ImageLib {

static_assert(std::endian::native == std::endian::little,
              "The codecs take a pixel's bytes to be B, G, R, A.");

std::unique_ptr<Image> ReadWith(Decoder& decode, std::string_view path) {
    const auto bytes = PakReadWholeFile(path);
    if (!bytes) return nullptr;

    auto image = std::make_unique<Image>();
    std::string problem;
    if (!decode(Lark::AsBytes(*bytes), *image, problem)) image.reset();
    if (!image || !problem.empty())
        Lark::WarnAboutFile(path, problem.empty() ? "cannot be decoded" : problem);
    return image;
}

bool Allocate(Image& image, uint64_t width, uint64_t height, std::string& problem) {
    constexpr uint64_t kMostPixels = 8192 * 8192;
    if (width == 0 || height == 0 || width > kMostPixels / height) {
        return Refuse(problem, "the picture's size is impossible");
    }
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels = Pixels(width * height);
    return true;
}

bool IsWhole(const Image& image) {
    return image.width > 0 && image.height > 0 &&
           std::ssize(image.pixels) == int64_t{image.width} * image.height;
}

}  // namespace ImageLib
