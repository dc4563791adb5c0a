// Reads the first picture of a GIF file.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/byte_reader.h"
#include "display/imagelib/codec.h"

namespace ImageLib {
namespace {

using Lark::ByteReader;
/// An index that the file gives no colour is transparent black.
using Palette = std::array<uint32_t, 256>;

constexpr uint8_t kExtension = '!';
constexpr uint8_t kPicture = ',';
constexpr uint8_t kTrailer = ';';
constexpr uint8_t kGraphicControl = 0xF9;

constexpr uint8_t kHasPalette = 0x80;
constexpr uint8_t kInterlaced = 0x40;
constexpr uint8_t kPaletteSizeBits = 0x07;
constexpr uint8_t kHasTransparency = 0x01;

constexpr int kLongestCodeBits = 12;

/// Replaces the palette when the flags announce one.
void ReadPalette(ByteReader& reader, uint8_t flags, Palette& palette) {
    if ((flags & kHasPalette) == 0) return;
    palette = {};
    const auto rgb = reader.Take(3 * (2 << (flags & kPaletteSizeBits)));
    for (size_t i = 0; i < rgb.size() / 3; ++i)
        palette[i] = OpaquePixel(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
}

/// Joins a run of blocks, each led by its length.
std::vector<uint8_t> ReadBlocks(ByteReader& reader) {
    std::vector<uint8_t> data;
    while (const size_t length = reader.Read<uint8_t>()) {
        const auto block = reader.Take(length);
        data.insert(data.end(), block.begin(), block.end());
    }
    return data;
}

/// Reads up to the first picture's descriptor; false when there is none.
bool SkipToPicture(ByteReader& reader, std::optional<uint8_t>& transparentIndex) {
    for (;;) {
        const auto introducer = reader.Read<uint8_t>();
        if (reader.RanOut() || introducer == kTrailer) return false;
        if (introducer == kPicture) return true;
        if (introducer != kExtension) continue;

        const auto label = reader.Read<uint8_t>();
        const auto data = ReadBlocks(reader);
        if (label == kGraphicControl && data.size() >= 4 && (data[0] & kHasTransparency) != 0) {
            transparentIndex = data[3];
        }
    }
}

/// Codes of changing width, lowest bit first.
class CodeReader {
public:
    explicit CodeReader(std::span<const uint8_t> data) : reader(data) {}

    std::optional<size_t> Read(int width) {
        for (; bitCount < width; bitCount += 8) bits |= reader.Read<uint8_t>() << bitCount;
        if (reader.RanOut()) return std::nullopt;
        const size_t code = bits & ((1U << width) - 1);
        bits >>= width;
        bitCount -= width;
        return code;
    }

private:
    ByteReader reader;
    uint32_t bits = 0;
    int bitCount = 0;
};

/// Expands LZW data to `count` palette indices, or as many as come before it ends or goes wrong.
std::vector<uint8_t> Expand(std::span<const uint8_t> data, int minimumCodeSize, size_t count) {
    // Each string of the table has been put out before, so a place in the output describes it.
    struct Run {
        size_t start = 0;
        size_t length = 0;
    };
    const size_t clearCode = size_t{1} << minimumCodeSize;
    const size_t endCode = clearCode + 1;
    const size_t firstFreeCode = clearCode + 2;

    CodeReader codes(data);
    std::vector<uint8_t> indices;
    std::vector<Run> table;
    Run previous;
    int width = minimumCodeSize + 1;
    while (indices.size() < count) {
        const size_t code = codes.Read(width).value_or(endCode);
        if (code == endCode) break;
        if (code == clearCode) {
            table.clear();
            previous = {};
            width = minimumCodeSize + 1;
            continue;
        }

        // The new string is the previous one and the first index of this one. A full table stays as it is.
        if (previous.length > 0 && firstFreeCode + table.size() < (1U << kLongestCodeBits)) {
            table.push_back({previous.start, previous.length + 1});
            if (firstFreeCode + table.size() >= (1U << width) && width < kLongestCodeBits) ++width;
        }
        if (code >= firstFreeCode + table.size()) break;

        const size_t start = indices.size();
        if (code < clearCode) {
            indices.push_back(static_cast<uint8_t>(code));
        } else {
            const Run run = table[code - firstFreeCode];
            for (size_t i = 0; i < run.length; ++i) indices.push_back(indices[run.start + i]);
        }
        previous = {start, indices.size() - start};
    }
    return indices;
}

void Paint(Image& image, std::span<const uint8_t> indices, const Palette& palette, bool interlaced) {
    struct Pass {
        size_t firstRow;
        size_t step;
    };
    const std::vector<Pass> passes =
        interlaced ? std::vector<Pass>{{0, 8}, {4, 8}, {2, 4}, {1, 2}} : std::vector<Pass>{{0, 1}};

    ByteReader rows(indices);
    for (const auto [firstRow, step] : passes) {
        for (size_t y = firstRow; y < static_cast<size_t>(image.height); y += step) {
            std::ranges::transform(rows.Take(image.width), &image.pixels[y * image.width],
                                   [&](uint8_t index) { return palette[index]; });
        }
    }
}

bool Decode(std::span<const uint8_t> bytes, Image& image, std::string& problem) {
    ByteReader reader(bytes);
    const std::string_view signature = Lark::AsText(reader.Take(6));
    if (!signature.starts_with("GIF87") && !signature.starts_with("GIF89"))
        return Refuse(problem, "not a GIF file");

    reader.Take(4);  // The screen's size.
    const auto screenFlags = reader.Read<uint8_t>();
    reader.Take(2);  // Its background and aspect.
    Palette palette{};
    ReadPalette(reader, screenFlags, palette);

    std::optional<uint8_t> transparentIndex;
    if (!SkipToPicture(reader, transparentIndex)) return Refuse(problem, "the file holds no picture");
    reader.Take(4);  // The picture's place on the screen.
    const auto width = reader.Read<uint16_t>();
    const auto height = reader.Read<uint16_t>();
    const auto flags = reader.Read<uint8_t>();
    ReadPalette(reader, flags, palette);
    if (transparentIndex) palette[*transparentIndex] = 0;

    const int minimumCodeSize = reader.Read<uint8_t>();
    if (reader.RanOut()) return Refuse(problem, "the file is cut short");
    if (minimumCodeSize < 1 || minimumCodeSize > 8) return Refuse(problem, "the code size is impossible");
    if (!Allocate(image, width, height, problem)) return false;

    const auto indices = Expand(ReadBlocks(reader), minimumCodeSize, image.pixels.size());
    if (indices.size() < image.pixels.size()) {
        problem = "the picture ends early";
        std::ranges::fill(image.pixels, 0);  // What is missing is transparent.
    }
    Paint(image, indices, palette, (flags & kInterlaced) != 0);
    return true;
}

}  // namespace

std::unique_ptr<Image> ReadGIFImage(std::string_view path) {
    return ReadWith(Decode, path);
}

}  // namespace ImageLib
