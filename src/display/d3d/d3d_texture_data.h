// One image as the video card holds it: a grid of textures whose sides are powers of two.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "display/geometry.h"
#include "display/memory_image.h"
#include "platform/accelerator.h"

namespace Lark {

/// The card's limits, with those that it leaves open filled in.
platform::AcceleratorCaps UsableCaps(platform::AcceleratorCaps caps);
/// The smallest texture that the card allows for that size, or its largest.
Point ChooseTexturePieceSize(Point size, const platform::AcceleratorCaps& caps);

class D3DTextureData final : public ImageTextures {
public:
    struct Piece {
        std::unique_ptr<platform::Texture> texture;
        Point size;
        Rect area;  ///< The part of the image that it holds.
    };

    /// The outcome of the call that failed is left in `failure`, for the owner to report.
    explicit D3DTextureData(platform::VideoResult& failure) : failure(failure) {}

    [[nodiscard]] bool IsCurrent(const MemoryImage& image) const;
    /// Leaves no usable textures when it fails. A card that refuses a palette loses that format from `caps`.
    void CreateTextures(MemoryImage& image, platform::Accelerator& device, platform::AcceleratorCaps& caps);
    bool ReadIntoBits(std::span<uint32_t> bits) override;

    [[nodiscard]] const Piece& GetPiece(int column, int row) const { return pieces[row * columns + column]; }
    [[nodiscard]] int GetTextureBytes() const;

    platform::TextureFormat format = platform::TextureFormat::None;
    Point imageSize;
    Point pieceSize{64, 64};  ///< Of all but the last column and row.
    int columns = 0;
    int rows = 0;

private:
    void LayOut(const platform::AcceleratorCaps& caps);
    bool Fill(const Piece& piece, const TexelView& source);
    bool Succeeded(platform::VideoResult result);

    platform::VideoResult& failure;
    std::vector<Piece> pieces;
    std::vector<uint32_t> palette;
    uint32_t imageFlags = 0;
};

}  // namespace Lark
