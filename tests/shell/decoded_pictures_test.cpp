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

TEST(DecodedPictures, LetsGoOfTheLeastRecentlyAskedForOfWhatNobodyHoldsBeyondItsLimit) {
    constexpr size_t kPicture = 4 * sizeof(uint32_t);
    DecodedPictures pictures(3 * kPicture);
    Decodes decodes;
    for (const char* path : {"a", "b", "c", "a", "d"}) decodes.Get(pictures, path);
    // "b" was the least recently asked for when "e" came to be decoded.
    for (const char* path : {"a", "c", "d", "e", "b"}) decodes.Get(pictures, path);
    for (const char* path : {"a", "c", "d", "e"}) EXPECT_EQ(decodes.counts[path], 1) << path;
    EXPECT_EQ(decodes.counts["b"], 2);

    // One larger than the whole limit is handed out and, once nobody holds it, takes nothing's place.
    EXPECT_NE(decodes.Get(pictures, "huge", 100), nullptr);
    decodes.Get(pictures, "f");
    EXPECT_FALSE(pictures.Holds("huge", 0xFFFFFF));
    for (const char* path : {"d", "e", "b", "f"}) EXPECT_TRUE(pictures.Holds(path, 0xFFFFFF)) << path;
    // Until the next decoding, what was let go of since the last stays: "f" itself.
    EXPECT_EQ(pictures.GetBytesKeptAlone(), 4 * kPicture);
}

TEST(DecodedPictures, KeepsWhatOthersHoldWhateverItsLimitAndTheRestWithinIt) {
    constexpr size_t kPicture = 4 * sizeof(uint32_t);
    DecodedPictures pictures(2 * kPicture);
    Decodes decodes;
    auto shown = decodes.Get(pictures, "shown");
    auto huge = decodes.Get(pictures, "huge", 100);
    for (const char* path : {"b", "c", "d", "e"}) decodes.Get(pictures, path);
    // What is shown costs the table nothing, so it takes no room from the pictures that nobody holds.
    EXPECT_TRUE(pictures.Holds("shown", 0xFFFFFF) && pictures.Holds("huge", 0xFFFFFF));
    EXPECT_FALSE(pictures.Holds("b", 0xFFFFFF));
    EXPECT_EQ(decodes.Get(pictures, "shown"), shown);
    EXPECT_EQ(decodes.Get(pictures, "huge", 100), huge);
    EXPECT_EQ(decodes.counts["shown"], 1);
    EXPECT_EQ(decodes.counts["huge"], 1);

    // Once nobody holds them, they count against the limit like the rest.
    shown.reset();
    huge.reset();
    decodes.Get(pictures, "f");
    EXPECT_FALSE(pictures.Holds("huge", 0xFFFFFF));
    // "shown" was asked for after "c", "d" and "e".
    EXPECT_TRUE(pictures.Holds("shown", 0xFFFFFF));
    for (const char* path : {"c", "d"}) EXPECT_FALSE(pictures.Holds(path, 0xFFFFFF)) << path;
    decodes.Get(pictures, "huge", 100);
    EXPECT_EQ(decodes.counts["huge"], 2);
}

}  // namespace
