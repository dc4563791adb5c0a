#include "display/memory_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "display/native_display.h"
#include "display/palettize.h"
#include "display/software/texel_view.h"
#include "support/pictures.h"

namespace Lark {
namespace {

using test::ImageOf;
using test::PixelsOf;
using testing::Each;
using testing::ElementsAre;
using Pixels = std::vector<uint32_t>;

struct Host : ImageHost {
    Host() { SetCurrent(this); }
    void AddMemoryImage(MemoryImage* image) override { images.insert(image); }
    void RemoveMemoryImage(MemoryImage* image) override { images.erase(image); }
    void DetachImageFromDisplay(MemoryImage* image) override { image->textureData = nullptr; }
    bool IsHardwareDrawing() const override { return accelerated; }
    const NativeDisplay* GetNativeDisplay() const override { return &display; }

    std::set<MemoryImage*> images;
    NativeDisplay display{16, 0xF800, 0x07E0, 0x001F};
    bool accelerated = false;
};

struct SolidTextures : ImageTextures {
    bool ReadIntoBits(std::span<uint32_t> bits) override {
        std::ranges::fill(bits, 0xFF123456);
        return true;
    }
};

TEST(MemoryImage, IsRegisteredWithItsHostForAsLongAsItLives) {
    {
        Host host;
        {
            MemoryImage image;
            MemoryImage copy(image);
            EXPECT_EQ(host.images, (std::set{&image, &copy}));
        }
        EXPECT_TRUE(host.images.empty());
    }
    EXPECT_EQ(ImageHost::Current(), nullptr);
}

TEST(MemoryImage, AlphaFlagsFollowThePixelsUntilTheyAreForced) {
    const auto image = ImageOf(2, Pixels{0xFF000000, 0x00FFFFFF});
    EXPECT_TRUE(image->hasTransparency);
    EXPECT_FALSE(image->hasAlpha);
    image->FillRect({1, 0, 1, 1}, {1, 2, 3, 254}, DrawMode::Normal);
    image->UpdateAlphaFlags();
    EXPECT_FALSE(image->hasTransparency);
    EXPECT_TRUE(image->hasAlpha);

    image->SetAlphaMode(false, false);
    image->Clear();
    image->UpdateAlphaFlags();
    EXPECT_FALSE(image->hasTransparency || image->hasAlpha);
}

TEST(MemoryImage, APaletteHoldsUpTo256ColoursExactly) {
    Pixels colors(257);
    for (uint32_t i = 0; i < colors.size(); ++i) colors[i] = 0xFF000000 | i * 0x9E3779;
    const auto tooMany = ImageOf(257, colors);
    EXPECT_FALSE(tooMany->ConvertToPalette());
    EXPECT_EQ(PixelsOf(*tooMany), colors);

    colors.back() = colors[100];
    const auto enough = ImageOf(257, colors);
    EXPECT_TRUE(enough->ConvertToPalette());
    EXPECT_FALSE(enough->HasPixels());
    EXPECT_EQ(PixelsOf(*enough), colors);
    EXPECT_FALSE(enough->HasPalette());
}

TEST(Palettize, NumbersTheColoursInTheOrderOfTheirFirstUse) {
    // Colours that differ in few bits, in runs and scattered, so that many share a place in any table.
    std::mt19937 random(5);
    Pixels colours(kPaletteSize);
    for (uint32_t i = 0; i < kPaletteSize; ++i) colours[i] = i << 24 | (i % 3) << 8;
    std::ranges::shuffle(colours, random);
    Pixels pixels;
    Pixels firstUses;
    for (int i = 0; i < 3000; ++i) {
        const uint32_t colour = colours[std::min<size_t>(random() % 300, kPaletteSize - 1)];
        pixels.insert(pixels.end(), random() % 3 + 1, colour);
        if (std::ranges::find(firstUses, colour) == firstUses.end()) firstUses.push_back(colour);
    }
    ASSERT_EQ(firstUses.size(), kPaletteSize);

    std::vector<uint8_t> indices(pixels.size());
    std::array<uint32_t, kPaletteSize> palette{};
    ASSERT_TRUE(Palettize(pixels, indices, palette));
    EXPECT_THAT(palette, testing::ElementsAreArray(firstUses));
    for (size_t i = 0; i < pixels.size(); ++i) ASSERT_EQ(palette[indices[i]], pixels[i]) << i;

    pixels.push_back(0x12345678);
    indices.push_back(0);
    EXPECT_FALSE(Palettize(pixels, indices, palette));
}

TEST(MemoryImage, UnusedPaletteEntriesLeaveNoTrace) {
    const auto image = test::SolidImage(2, 2, 0xFF102030);
    image->ConvertToPalette();
    image->MarkBitsChanged();
    image->UpdateAlphaFlags();
    EXPECT_FALSE(image->hasTransparency);

    image->Create(40, 40);
    EXPECT_THAT(PixelsOf(*image), Each(0));
}

TEST(MemoryImage, RunLengthsCountToTheEndOfEachRunWithinItsRow) {
    const auto image = ImageOf(4, Pixels{0x00FFFFFF, 0x10FFFFFF, 0xFE000000, 0xFF000000,  //
                                         0xFF000001, 0xFF000001, 0xFF000001, 0});
    EXPECT_THAT(std::span(image->GetAlphaRunLengths(), 8), ElementsAre(1, 2, 1, 1, 3, 2, 1, 1));
    EXPECT_THAT(std::span(image->GetAdditiveRunLengths(NativeDisplay::Rgb888()), 8),
                ElementsAre(1, 1, 2, 1, 3, 2, 1, 1));
    EXPECT_THAT(std::span(test::SolidImage(256, 1, 0)->GetAlphaRunLengths(), 3), ElementsAre(255, 255, 254));
}

// Rows of runs of every length up to past the longest that a run length tells, against a plain count.
TEST(MemoryImage, RunLengthsOfLongAndShortRunsAlike) {
    constexpr int kWidth = 700;
    constexpr uint32_t kAlphas[] = {0, 0x40, 0xFF};
    std::mt19937 random(5);
    Pixels pixels;
    while (pixels.size() < kWidth * 6) {
        const auto length = std::uniform_int_distribution<size_t>(1, random() % 4 == 0 ? 600 : 12)(random);
        pixels.insert(pixels.end(), length, kAlphas[random() % 3] << 24 | (random() & 0xFFFFFF));
    }
    pixels.resize(kWidth * 6);
    const auto image = ImageOf(kWidth, pixels);
    const std::span runs(image->GetAlphaRunLengths(), pixels.size());
    for (size_t row = 0; row < 6; ++row) {
        int length = 0;
        for (size_t x = kWidth; x-- > 0;) {
            const size_t at = row * kWidth + x;
            const bool sameAsRight = x + 1 < kWidth && pixels[at] >> 24 == pixels[at + 1] >> 24;
            length = sameAsRight ? length + 1 : 1;
            ASSERT_EQ(runs[at], std::min(length, 255)) << "row " << row << ", column " << x;
        }
    }
}

TEST(MemoryImage, APurgedPictureLivesOnInTheDisplaysFormat) {
    Host host;
    const auto image = ImageOf(3, Pixels{0xFFFF8008, 0x7FFF0000, 0x00FFFFFF});
    image->PurgeMemoryBits();
    EXPECT_THAT(std::span(image->GetDisplayFormatBits(host.display), 3),
                ElementsAre(0xFF00FC01, 0x7F007800, 0));

    MemoryImage copy(*image);
    EXPECT_FALSE(image->HasPixels());
    EXPECT_THAT(PixelsOf(copy), ElementsAre(0xFFF88008, 0x7FF00000, 0));

    image->DeleteDisplayCaches();
    host.display = NativeDisplay::Rgb888();
    image->Reinitialize();
    EXPECT_FALSE(image->HasPixels());
    EXPECT_THAT(std::span(image->GetDisplayFormatBits(host.display), 3),
                ElementsAre(0xFFF88008, 0x7F780000, 0));
}

// An opaque picture on a display of eight bits a channel keeps its words; anything else is converted.
TEST(MemoryImage, OnlyPixelsFoundOpaqueKeepTheirWordsOnTheDisplay) {
    Host host;
    const Pixels opaque{0xFFFF8008, 0xFF123456};
    EXPECT_THAT(std::span(ImageOf(2, opaque)->GetDisplayFormatBits(host.display), 2),
                ElementsAre(0xFF00FC01, 0xFF0011AA));
    host.display = NativeDisplay::Rgb888();
    EXPECT_THAT(std::span(ImageOf(2, opaque)->GetDisplayFormatBits(host.display), 2),
                testing::ElementsAreArray(opaque));

    // Flags set by hand may be wrong about the pixels, which are premultiplied all the same.
    const auto forced = ImageOf(2, Pixels{0x7FFF0000, 0xFF123456});
    forced->SetAlphaMode(false, false);
    EXPECT_THAT(std::span(forced->GetDisplayFormatBits(host.display), 2),
                ElementsAre(0x7F7F0000, 0xFF123456));

    const auto written = test::SolidImage(2, 1, 0);
    std::ranges::copy(opaque, written->GetBits());
    written->MarkBitsChanged();
    written->MarkOpaque();
    EXPECT_FALSE(written->alphaFlagsDirty || written->hasTransparency || written->hasAlpha);
    EXPECT_THAT(std::span(written->GetDisplayFormatBits(host.display), 2), testing::ElementsAreArray(opaque));
}

// Where the display takes an opaque picture's words as they are, one copy serves as both, shared or not.
TEST(MemoryImage, AnOpaquePictureIsItsOwnDisplayCopy) {
    Host host;
    host.display = NativeDisplay::Rgb888();
    const auto shared = std::make_shared<const Pixels>(Pixels{0xFFFF8008, 0xFF123456});
    MemoryImage image;
    image.ShareBits({shared, shared->data()}, 2, 1);
    EXPECT_EQ(image.GetDisplayFormatBits(host.display), shared->data());
    image.PurgeMemoryBits();
    EXPECT_TRUE(image.SharesPixels());
    EXPECT_EQ(image.GetDisplayFormatBits(host.display), shared->data());

    // Once written to, the image's own pixels are the copy, and a change that brings alpha makes one apart.
    uint32_t* own = image.GetBits();
    EXPECT_EQ(image.GetDisplayFormatBits(host.display), own);
    own[1] = 0x80FF0000;
    image.MarkBitsChanged();
    const uint32_t* converted = image.GetDisplayFormatBits(host.display);
    EXPECT_NE(converted, image.ReadBits());
    EXPECT_THAT(std::span(converted, 2), ElementsAre(0xFFFF8008, 0x80800000));
    image.PurgeMemoryBits();
    EXPECT_FALSE(image.HasPixels());
    EXPECT_THAT(PixelsOf(image), ElementsAre(0xFFFF8008, 0x80FE0000));
}

// So does a picture that the conversion leaves as it is, such as a shade: black at any alpha, on any display.
TEST(MemoryImage, APictureThatConvertsToItselfIsItsOwnDisplayCopy) {
    Host host;
    const auto shade = ImageOf(2, Pixels{0x77000000, 0});
    EXPECT_EQ(shade->GetDisplayFormatBits(host.display), shade->ReadBits());
    host.display = NativeDisplay::Rgb888();
    const auto shadeAndOpaque = ImageOf(3, Pixels{0x77000000, 0, 0xFF123456});
    EXPECT_EQ(shadeAndOpaque->GetDisplayFormatBits(host.display), shadeAndOpaque->ReadBits());

    // A clear pixel that keeps a colour loses it.
    const auto clear = ImageOf(2, Pixels{0x77000000, 0x00FFFFFF});
    const uint32_t* converted = clear->GetDisplayFormatBits(host.display);
    EXPECT_NE(converted, clear->ReadBits());
    EXPECT_THAT(std::span(converted, 2), ElementsAre(0x77000000, 0));
}

TEST(MemoryImage, SharedPixelsAreCopiedOnlyWhenTheImageIsWrittenTo) {
    Host host;
    const auto shared = std::make_shared<const Pixels>(Pixels{0xFFFF8008, 0x7FFF0000, 0x00FFFFFF});
    MemoryImage image;
    image.ShareBits({shared, shared->data()}, 3, 1);
    EXPECT_TRUE(image.hasTransparency && image.hasAlpha);
    EXPECT_THAT(std::span(image.GetDisplayFormatBits(host.display), 3),
                ElementsAre(0xFF00FC01, 0x7F007800, 0));
    std::vector<uint32_t> scratch;
    EXPECT_EQ(image.GetTexels().Row(0, 0, 3, scratch).data(), shared->data());
    MemoryImage copy(image);
    EXPECT_TRUE(image.SharesPixels() && copy.SharesPixels());

    uint32_t* own = copy.GetBits();
    EXPECT_NE(own, shared->data());
    EXPECT_FALSE(copy.SharesPixels());
    own[0] = 0xFF0000FF;
    copy.MarkBitsChanged();
    EXPECT_EQ((*shared)[0], 0xFFFF8008);
    EXPECT_THAT(std::span(image.ReadBits(), 3), ElementsAre(0xFFFF8008, 0x7FFF0000, 0x00FFFFFF));
    EXPECT_THAT(std::span(copy.GetDisplayFormatBits(host.display), 1), ElementsAre(0xFF00001F));
}

// Another image, say on another thread, shows the very pixels while this one keeps being drawn.
TEST(MemoryImage, AnImageHandsItsOwnPixelsOverToBeSharedAndCopiesThemOnlyToWrite) {
    Host host;
    const auto image = ImageOf(3, Pixels{0xFFFF8008, 0x7FFF0000, 0x00FFFFFF});
    const uint32_t* pixels = image->ReadBits();
    const uint32_t* displayCopy = image->GetDisplayFormatBits(host.display);
    ASSERT_NE(displayCopy, pixels);

    const std::shared_ptr<const uint32_t> shared = image->SharePixels();
    EXPECT_EQ(shared.get(), pixels);
    EXPECT_TRUE(image->SharesPixels());
    EXPECT_EQ(image->SharePixels(), shared);
    EXPECT_EQ(image->GetDisplayFormatBits(host.display), displayCopy);
    MemoryImage other;
    other.ShareBits(shared, 3, 1);
    EXPECT_EQ(other.ReadBits(), pixels);
    EXPECT_TRUE(other.hasTransparency && other.hasAlpha);

    uint32_t* own = image->GetBits();
    EXPECT_NE(own, pixels);
    own[0] = 0xFF0000FF;
    image->MarkBitsChanged();
    EXPECT_THAT(std::span(other.ReadBits(), 3), ElementsAre(0xFFFF8008, 0x7FFF0000, 0x00FFFFFF));
    EXPECT_THAT(PixelsOf(*image), ElementsAre(0xFF0000FF, 0x7FFF0000, 0x00FFFFFF));
}

// Images that show one decoded picture, as the cards of a pack show one back, hold one display copy of it.
TEST(MemoryImage, ImagesOfOneSharedPictureShareItsDisplayCopyUntilWrittenTo) {
    Host host;
    const Pixels translucent{0xFFFF8008, 0x7FFF0000, 0x00FFFFFF};
    const auto shared = std::make_shared<const Pixels>(translucent);
    MemoryImage first;
    MemoryImage second;
    first.ShareBits({shared, shared->data()}, 3, 1);
    second.ShareBits({shared, shared->data()}, 3, 1);
    const uint32_t* copy = first.GetDisplayFormatBits(host.display);
    EXPECT_THAT(std::span(copy, 3), ElementsAre(0xFF00FC01, 0x7F007800, 0));
    EXPECT_EQ(second.GetDisplayFormatBits(host.display), copy);
    EXPECT_TRUE(first.SharesDisplayPixels() && second.SharesDisplayPixels());

    // Purged, the image is drawn and read back from the shared copy.
    second.PurgeMemoryBits();
    EXPECT_FALSE(second.HasPixels());
    EXPECT_EQ(second.GetDisplayFormatBits(host.display), copy);
    EXPECT_THAT(PixelsOf(second), ElementsAre(0xFFF88008, 0x7FF00000, 0));

    // One that is written to makes a copy apart, and the other keeps showing the picture.
    first.GetBits()[0] = 0xFF0000FF;
    first.MarkBitsChanged();
    EXPECT_FALSE(first.SharesDisplayPixels());
    EXPECT_THAT(std::span(first.GetDisplayFormatBits(host.display), 1), ElementsAre(0xFF00001F));
    EXPECT_THAT(std::span(second.GetDisplayFormatBits(host.display), 3),
                ElementsAre(0xFF00FC01, 0x7F007800, 0));
}

// Memory that held one picture may hold another at the same address: its copy is not the old one's.
TEST(MemoryImage, APictureAtTheAddressOfAFreedOneGetsADisplayCopyOfItsOwn) {
    Host host;
    Pixels memory{0x80FF0000, 0x80FF0000};
    MemoryImage old;
    old.ShareBits({memory.data(), [](const uint32_t*) {}}, 2, 1);
    const std::vector<uint32_t> oldCopy(old.GetDisplayFormatBits(host.display),
                                        old.GetDisplayFormatBits(host.display) + 2);
    memory = {0x800000FF, 0x800000FF};
    MemoryImage next;
    next.ShareBits({memory.data(), [](const uint32_t*) {}}, 2, 1);
    EXPECT_THAT(std::span(next.GetDisplayFormatBits(host.display), 2), Each(0x80000010));
    EXPECT_THAT(std::span(old.GetDisplayFormatBits(host.display), 2), testing::ElementsAreArray(oldCopy));
}

TEST(MemoryImage, OnlyCurrentTexturesMayStandInForThePixels) {
    Host host;
    host.accelerated = true;
    const auto image = test::SolidImage(2, 2, 0xFF000000);
    SolidTextures textures;
    image->textureData = &textures;
    image->PurgeMemoryBits();
    EXPECT_TRUE(image->HasPixels());

    textures.changeCount = image->changeCount;
    image->PurgeMemoryBits();
    image->DeleteAllCaches();
    EXPECT_EQ(image->textureData, nullptr);
    EXPECT_THAT(PixelsOf(*image), Each(0xFF123456));
}

}  // namespace
}  // namespace Lark
