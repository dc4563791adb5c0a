// Reads TGA files of one kind: uncompressed, 32 bits a pixel, top row first.
#include <cstring>

#include "base/byte_reader.h"
#include "display/imagelib/codec.h"

namespace ImageLib {
namespace {

constexpr uint8_t kUncompressedTrueColor = 2;
constexpr uint8_t kEightAlphaBitsTopRowFirst = 0x28;

bool Decode(std::span<const uint8_t> bytes, Image& image, std::string& problem) {
    Lark::ByteReader reader(bytes);
    const size_t idLength = reader.Read<uint8_t>();
    const bool hasColorMap = reader.Read<uint8_t>() != 0;
    const auto imageType = reader.Read<uint8_t>();
    reader.Take(2);  // The colour map's first entry.
    const size_t colorMapLength = reader.Read<uint16_t>();
    const size_t colorMapEntryBits = reader.Read<uint8_t>();
    reader.Take(4);  // The origin.
    const size_t width = reader.Read<uint16_t>();
    const size_t height = reader.Read<uint16_t>();
    const auto bitsPerPixel = reader.Read<uint8_t>();
    const auto descriptor = reader.Read<uint8_t>();
    if (imageType != kUncompressedTrueColor || bitsPerPixel != 32 ||
        descriptor != kEightAlphaBitsTopRowFirst) {
        return Refuse(problem, "a TGA file must be uncompressed, with 32 bits a pixel and the top row first");
    }

    reader.Take(idLength + (hasColorMap ? colorMapLength * ((colorMapEntryBits + 7) / 8) : 0));
    const auto pixels = reader.Take(width * height * sizeof(uint32_t));
    if (reader.RanOut()) return Refuse(problem, "the file is cut short");
    if (!Allocate(image, width, height, problem)) return false;
    std::memcpy(image.pixels.data(), pixels.data(), pixels.size());
    return true;
}

}  // namespace

std::unique_ptr<Image> ReadTGAImage(std::string_view path) {
    return ReadWith(Decode, path);
}

}  // namespace ImageLib
