#include "shell/decoded_pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Lark::DecodedPictures;

/// Counts how often each picture was decoded; a picture of `pixels` pixels, or none for "broken".
class Decodes {
public:
    DecodedPictures::Picture Get(DecodedPictures& pictures, const std::string& path, size_t pixels = 4,
                                 uint32_t alphaOnlyColor = 0xFFFFFF) {
        return pictures.Get(path, alphaOnlyColor, [&]() -> std::unique_ptr<ImageLib::Image> {
            ++counts[path];
            if (path == "broken") return nullptr;
            return std::make_unique<ImageLib::Image>(
                ImageLib::Image{static_cast<int>(pixels), 1, std::vector<uint32_t>(pixels, 0xFF000000)});
        });
    }
    std::map<std::string, int> counts;
};

TEST(DecodedPictures, DecodesAPathOnceWhateverItsCaseAndSlashes) {
    DecodedPictures pictures;
    Decodes decodes;
    const auto first = decodes.Get(pictures, "Interface/Menu.png");
    EXPECT_EQ(decodes.Get(pictures, "interface\\MENU.png"), first);
    EXPECT_EQ(decodes.counts["Interface/Menu.png"], 1);
    EXPECT_EQ(decodes.counts["interface\\MENU.png"], 0);

    // The colour that an alpha-only picture takes makes another picture.
    EXPECT_NE(decodes.Get(pictures, "Interface/Menu.png", 4, 0xFF0000), first);
    // A picture that fails is tried again, so that each attempt is told about.
    EXPECT_EQ(decodes.Get(pictures, "broken"), nullptr);
    EXPECT_EQ(decodes.Get(pictures, "broken"), nullptr);
    EXPECT_EQ(decodes.counts["broken"], 2);
}

TEST(DecodedPictures, LetsGoOfTheLeastRecentlyAskedForWithinItsLimit) {
    DecodedPictures pictures(3 * 4 * sizeof(uint32_t));
    Decodes decodes;
    for (const char* path : {"a", "b", "c", "a", "d"}) decodes.Get(pictures, path);
    EXPECT_EQ(pictures.GetBytesHeld(), 3 * 4 * sizeof(uint32_t));
    // "b" was the least recently asked for when "d" came.
    for (const char* path : {"a", "c", "d", "b"}) decodes.Get(pictures, path);
    EXPECT_EQ(decodes.counts["a"], 1);
    EXPECT_EQ(decodes.counts["c"], 1);
    EXPECT_EQ(decodes.counts["d"], 1);
    EXPECT_EQ(decodes.counts["b"], 2);

    // One larger than the whole limit is handed out and not kept; it takes nothing's place.
    EXPECT_NE(decodes.Get(pictures, "huge", 100), nullptr);
    decodes.Get(pictures, "huge", 100);
    EXPECT_EQ(decodes.counts["huge"], 2);
    EXPECT_EQ(pictures.GetBytesHeld(), 3 * 4 * sizeof(uint32_t));
}

TEST(DecodedPictures, APictureLetGoOfButStillHeldIsNotDecodedAgain) {
    DecodedPictures pictures(2 * 4 * sizeof(uint32_t));
    Decodes decodes;
    auto shown = decodes.Get(pictures, "shown");
    const auto huge = decodes.Get(pictures, "huge", 100);
    for (const char* path : {"b", "c"}) decodes.Get(pictures, path);
    // The table holds "b" and "c" now, and "shown" only counts as decoded as long as it is held.
    ASSERT_TRUE(pictures.Holds("b", 0xFFFFFF) && pictures.Holds("c", 0xFFFFFF));
    EXPECT_TRUE(pictures.Holds("shown", 0xFFFFFF));
    EXPECT_EQ(decodes.Get(pictures, "shown"), shown);
    EXPECT_EQ(decodes.Get(pictures, "huge", 100), huge);
    EXPECT_EQ(decodes.counts["shown"], 1);
    EXPECT_EQ(decodes.counts["huge"], 1);
    // Handed out again, it is kept again within the limit.
    EXPECT_EQ(pictures.GetBytesHeld(), 2 * 4 * sizeof(uint32_t));

    // Once nobody holds it, what is let go of is decoded again.
    shown.reset();
    for (const char* path : {"d", "e"}) decodes.Get(pictures, path);
    EXPECT_FALSE(pictures.Holds("shown", 0xFFFFFF));
    decodes.Get(pictures, "shown");
    EXPECT_EQ(decodes.counts["shown"], 2);
}

}  // namespace
