#include "minigames/puzzles/scene_jigsaw/piece_pixels.h"

#include <gtest/gtest.h>

#include "graphic/image_canvas.h"

namespace {

refs::counted_handle<Lark::MemoryImage> Square(int side, uint32_t color) {
    auto image = ImageCanvas(side, side).image;
    std::fill_n(image->GetBits(), image->PixelCount(), color);
    return image;
}

TEST(PiecePixels, TheSeamIsWhereTwoPiecesTouch) {
    const PieceMask outline = BuildPieceOutline(*Square(10, 0xFF000000));
    const PieceMask neighbours[] = {outline.MovedBy({10, 0}), outline.MovedBy({500, 0})};
    const PieceMask seam = BuildSeamMask(outline, neighbours);
    for (int x = 0; x < 12; ++x) EXPECT_EQ(seam.IsSet(x, 5), x == 9) << x;
}

TEST(PiecePixels, TextIsPrintedOnlyWhereBothThePieceAndTheScreenAre) {
    const auto piece = Square(2, 0xFF0000FF);
    piece->GetBits()[3] = 0x0A0000FF;
    OverlayTextOnPiece(*Square(4, 0x80FF0000), *piece, {-1, 0});
    EXPECT_EQ(std::vector(piece->GetBits(), piece->GetBits() + 4),
              std::vector<uint32_t>({0xFF0000FF, 0xFF7F007F, 0xFF0000FF, 0x0A0000FF}));
}

}  // namespace
