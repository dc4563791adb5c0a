#include "display/d3d/d3d_texture_data.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "display/d3d/texel_packing.h"
#include "display/software/texel_view.h"

namespace Lark {
namespace {

using platform::AcceleratorCaps;
using platform::TextureFormat;

constexpr int kPaletteSize = 256;

TextureFormat ChooseFormat(const MemoryImage& image, const AcceleratorCaps& caps) {
    if (image.HasPalette() && caps.Supports(TextureFormat::Palette8)) return TextureFormat::Palette8;
    const bool opaque = !image.hasAlpha && !image.hasTransparency;
    if (opaque && caps.Supports(TextureFormat::Rgb565) && !(image.textureFlags & MemoryImage::kUseA8R8G8B8)) {
        return TextureFormat::Rgb565;
    }
    const bool wantsSmall =
        (image.textureFlags & MemoryImage::kUseA4R4G4B4) && caps.Supports(TextureFormat::Argb4444);
    return wantsSmall || !caps.Supports(TextureFormat::Argb8888) ? TextureFormat::Argb4444
                                                                 : TextureFormat::Argb8888;
}

}  // namespace

AcceleratorCaps UsableCaps(AcceleratorCaps caps) {
    constexpr int kLargestSide = 1024;
    constexpr int kSafeSide = 64;
    if (!caps.alphaInPalettes) caps.formats &= ~static_cast<unsigned>(TextureFormat::Palette8);
    if (caps.maxWidth == 0) return {kSafeSide, kSafeSide, kSafeSide, kSafeSide, 1, caps.formats};
    return {std::max(caps.minWidth, 1),
            std::max(caps.minHeight, 1),
            std::min(caps.maxWidth, kLargestSide),
            std::min(caps.maxHeight, kLargestSide),
            caps.maxAspectRatio == 0 ? 65536 : caps.maxAspectRatio,
            caps.formats};
}

Point ChooseTexturePieceSize(Point size, const AcceleratorCaps& caps) {
    const auto side = [](int wanted, int least, int most) {
        return std::max(wanted < most ? static_cast<int>(std::bit_ceil<unsigned>(std::max(wanted, 1))) : most,
                        least);
    };
    Point piece{side(size.x, caps.minWidth, caps.maxWidth), side(size.y, caps.minHeight, caps.maxHeight)};
    while (caps.maxAspectRatio * piece.y < piece.x) piece.y *= 2;
    while (caps.maxAspectRatio * piece.x < piece.y) piece.x *= 2;
    return piece;
}

bool D3DTextureData::IsCurrent(const MemoryImage& image) const {
    return format != TextureFormat::None && imageSize == Point{image.width, image.height} &&
           changeCount == image.changeCount && imageFlags == image.textureFlags;
}

void D3DTextureData::LayOut(const AcceleratorCaps& caps) {
    pieceSize = ChooseTexturePieceSize(imageSize, caps);
    const Point rest{imageSize.x % pieceSize.x, imageSize.y % pieceSize.y};
    const Point right = rest.x < 1 ? pieceSize : ChooseTexturePieceSize({rest.x, pieceSize.y}, caps);
    const Point bottom = rest.y < 1 ? pieceSize : ChooseTexturePieceSize({pieceSize.x, rest.y}, caps);
    columns = (imageSize.x + pieceSize.x - 1) / pieceSize.x;
    rows = (imageSize.y + pieceSize.y - 1) / pieceSize.y;

    pieces.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            Point size = column == columns - 1 ? right : pieceSize;
            if (row == rows - 1)
                size = column == columns - 1 ? ChooseTexturePieceSize({right.x, bottom.y}, caps) : bottom;
            const Rect cell(column * pieceSize.x, row * pieceSize.y, pieceSize.x, pieceSize.y);
            pieces.push_back({nullptr, size, cell.Intersection({0, 0, imageSize.x, imageSize.y})});
        }
    }
}

void D3DTextureData::CreateTextures(MemoryImage& image, platform::Accelerator& device,
                                    AcceleratorCaps& caps) {
    image.DeleteSoftwareCaches();
    image.UpdateAlphaFlags();
    const TexelView source = image.GetTexels();
    const TextureFormat wanted = ChooseFormat(image, caps);
    if (format != wanted || imageSize != Point{image.width, image.height} ||
        imageFlags != image.textureFlags) {
        format = wanted;
        imageSize = {image.width, image.height};
        imageFlags = image.textureFlags;
        LayOut(caps);
    }
    palette.assign(source.words, source.words + (format == TextureFormat::Palette8 ? kPaletteSize : 0));

    // Until the last piece is filled, nobody may take these textures for the image's picture.
    changeCount = image.changeCount - 1;
    for (Piece& piece : pieces) {
        if (!piece.texture) piece.texture = device.CreateTexture(piece.size.x, piece.size.y, format);
        if (piece.texture && !palette.empty() && Failed(piece.texture->SetPalette(palette))) {
            caps.formats &= ~static_cast<unsigned>(TextureFormat::Palette8);
            return CreateTextures(image, device, caps);
        }
        if (!piece.texture || !source.words || !Fill(piece, source)) {
            format = TextureFormat::None;
            return;
        }
    }
    changeCount = image.changeCount;
}

bool D3DTextureData::Fill(const Piece& piece, const TexelView& source) {
    const size_t texelSize = BytesPerTexel(format);
    const size_t pitch = piece.size.x * texelSize;
    std::vector<std::byte> texels(pitch * piece.size.y);
    // The last column and row are repeated once, so that filtering at the edge meets no stray colour.
    const Rect& area = piece.area;
    for (int y = 0; y < std::min(area.height + 1, piece.size.y); ++y) {
        const int fromY = std::min(area.y + y, area.Bottom() - 1);
        for (int x = 0; x < std::min(area.width + 1, piece.size.x); ++x) {
            const int fromX = std::min(area.x + x, area.Right() - 1);
            const uint32_t value =
                palette.empty() ? source.At(fromX, fromY) : source.indices[source.Offset(fromX, fromY)];
            StoreTexel(format, value, &texels[y * pitch + x * texelSize]);
        }
    }
    return Succeeded(piece.texture->Write(texels));
}

bool D3DTextureData::ReadIntoBits(std::span<uint32_t> bits) {
    const size_t texelSize = BytesPerTexel(format);
    for (const Piece& piece : pieces) {
        std::vector<std::byte> texels(texelSize * piece.size.x * piece.size.y);
        if (!piece.texture || !Succeeded(piece.texture->Read(texels))) return false;
        for (int y = 0; y < piece.area.height; ++y) {
            for (int x = 0; x < piece.area.width; ++x) {
                const uint32_t value = LoadTexel(format, &texels[(y * piece.size.x + x) * texelSize]);
                bits[(piece.area.y + y) * imageSize.x + piece.area.x + x] =
                    palette.empty() ? value : palette[value];
            }
        }
    }
    return true;
}

bool D3DTextureData::Succeeded(platform::VideoResult result) {
    if (Failed(result)) failure = result;
    return !Failed(result);
}

int D3DTextureData::GetTextureBytes() const {
    int bytes = static_cast<int>(palette.size() * sizeof(uint32_t));
    for (const Piece& piece : pieces)
        bytes += piece.texture ? piece.size.x * piece.size.y * BytesPerTexel(format) : 0;
    return bytes;
}

}  // namespace Lark
