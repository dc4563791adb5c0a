#include "support/pictures.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>

#include "display/imagelib/image_lib.h"
#include "support/project_paths.h"

namespace test {
namespace {

int LargestDifference(uint32_t a, uint32_t b, int channelCount) {
    int largest = 0;
    for (int shift = 0; shift < 8 * channelCount; shift += 8) {
        largest = std::max(
            largest, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    }
    return largest;
}

}  // namespace

std::unique_ptr<Lark::MemoryImage> SolidImage(int width, int height, uint32_t argb) {
    return ImageOf(width, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb));
}

std::unique_ptr<Lark::MemoryImage> ImageOf(int width, std::span<const uint32_t> pixels) {
    auto image = std::make_unique<Lark::MemoryImage>();
    image->SetBits(pixels.data(), width, static_cast<int>(pixels.size()) / width);
    return image;
}

std::vector<uint32_t> RandomPixels(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint32_t> pixels(count);
    for (uint32_t& pixel : pixels) {
        pixel = static_cast<uint32_t>(random());
        const auto kind = random() % 4;
        if (kind == 0) pixel &= 0x00FFFFFF;
        if (kind == 1) pixel |= 0xFF000000;
    }
    return pixels;
}

std::vector<uint32_t> PixelsOf(Lark::MemoryImage& image) {
    const uint32_t* bits = image.GetBits();
    return {bits, bits + image.PixelCount()};
}

uint32_t PixelAt(Lark::MemoryImage& image, int x, int y) {
    return image.GetBits()[y * image.width + x];
}

bool DiffersBy(uint32_t one, uint32_t other, int change) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int apart = static_cast<int>((one >> shift) & 0xFF) - static_cast<int>((other >> shift) & 0xFF);
        if (apart >= change || -apart >= change) return true;
    }
    return false;
}

std::string SavePicture(Lark::MemoryImage& image, std::string_view name) {
    const std::string folder = BinaryDir() + "/pictures/";
    std::filesystem::create_directories(folder);
    std::string path = folder + std::string(name) + ".png";
    EXPECT_TRUE(ImageLib::WritePNGImage(path, {image.width, image.height, PixelsOf(image)})) << path;
    return path;
}

testing::AssertionResult SamePicture(Lark::MemoryImage& actual, Lark::MemoryImage& expected,
                                     const Tolerance& tolerance) {
    if (actual.GetRect() != expected.GetRect()) {
        return testing::AssertionFailure() << "the size is " << actual.width << " x " << actual.height
                                           << ", not " << expected.width << " x " << expected.height;
    }
    const std::vector<uint32_t> got = PixelsOf(actual);
    const std::vector<uint32_t> wanted = PixelsOf(expected);
    size_t strays = 0;
    std::ostringstream first;
    for (size_t i = 0; i < got.size(); ++i) {
        if (LargestDifference(got[i], wanted[i], tolerance.compareAlpha ? 4 : 3) <= tolerance.perChannel)
            continue;
        if (strays++ > 0) continue;
        first << "(" << i % actual.width << ", " << i / actual.width << ") is " << std::hex << got[i]
              << ", not " << wanted[i];
    }
    if (strays <= tolerance.strayShare * got.size()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << strays << " pixels differ; " << first.str();
}

}  // namespace test
