#include "display/imagelib/image_lib.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "base/diag/warning.h"
#include "base/pak/pak_interface.h"
#include "base/pak/pak_writer.h"
#include "base/paths.h"
#include "base/text.h"
#include "support/project_paths.h"
#include "support/temp_folder.h"

using ImageLib::GetImage;
using testing::Each;

namespace {

/// The largest difference in any channel; 256 when the sizes differ.
int Difference(const ImageLib::Image& image, std::string_view expected) {
    if (image.pixels.size() * 4 != expected.size()) return 256;
    int largest = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        const int channel = (image.pixels[i / 4] >> (i % 4 * 8)) & 0xFF;
        largest = std::max(largest, std::abs(channel - static_cast<uint8_t>(expected[i])));
    }
    return largest;
}

class ImageFiles : public testing::Test {
protected:
    void SetUp() override { folder.Enter(); }
    void TearDown() override { GetPakInterface() = {}; }

    /// Has Pillow fill the folder "Art", and returns the pictures that should load.
    static std::vector<std::string> MakePictures() {
        const std::string script = test::SourceDir() + "/tests/display/imagelib/make_pictures.py";
        EXPECT_EQ(std::system((test::Python() + " '" + script + "' Art").c_str()), 0);
        std::vector<std::string> pictures = ListFilesByExtension("Art/", "expected");
        for (std::string& picture : pictures) picture = RemoveExtension(picture);
        EXPECT_EQ(pictures.size(), 15U);
        return pictures;
    }

    static void WritePlain(std::string_view path, uint32_t pixel, int side = 2) {
        ASSERT_TRUE(ImageLib::WritePNGImage(path, {side, side, std::vector(side * side, pixel)}));
    }

    test::TempFolder folder;
    Lark::WarningCapture warnings;
};

TEST_F(ImageFiles, OfEveryFormatLoadLooseAndFromAnArchive) {
    const auto pictures = MakePictures();
    PakWriter writer;
    ASSERT_TRUE(writer.AddFolder("Art", "Packed/Art") && writer.Save("main.pak"));
    ASSERT_TRUE(GetPakInterface().AddPakFile("MAIN.pak"));

    for (const std::string& picture : pictures) {
        for (const std::string& path : {Lark::ToUpper(picture), "packed\\" + Lark::ToLower(picture)}) {
            const auto image = GetImage(path);
            ASSERT_NE(image, nullptr) << path;
            EXPECT_LE(Difference(*image, folder.Read(picture + ".expected")),
                      picture.ends_with("jpg") ? 4 : 0)
                << path;
        }
    }
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());

    const auto first = GetImage("art/color");
    EXPECT_EQ(first->width, 37);
    EXPECT_EQ(Difference(*first, folder.Read("Art/color.tga.expected")), 0);
    EXPECT_EQ(GetImage("art/color.bmp"), nullptr);
    for (const char* name :
         {"refused_upside_down", "refused_compressed", "refused_24_bits", "refused_cmyk"}) {
        EXPECT_EQ(GetImage(std::string("art/") + name), nullptr) << name;
        EXPECT_TRUE(warnings.Mentions(name)) << name;
    }
}

TEST_F(ImageFiles, TakeTheirAlphaFromASeparateImage) {
    Lark::MakeDirectories("my.dir");
    for (const char* name : {"before", "after", "odd"})
        WritePlain(std::string("my.dir/") + name + ".png", 0x80112233);
    WritePlain("my.dir/_Before.png", 0xFF000040);
    WritePlain("my.dir/before_.png", 0xFF000041);
    WritePlain("my.dir/after_.png", 0xFF000050);
    WritePlain("my.dir/_odd.png", 0xFF000060, 3);
    WritePlain("my.dir/_alone.png", 0xFF000070);

    const std::pair<const char*, uint32_t> cases[] = {{"before", 0x40112233}, {"before.png", 0x40112233},
                                                      {"after", 0x50112233},  {"after.png", 0x80112233},
                                                      {"odd", 0x80112233},    {"alone", 0x70FFFFFF}};
    for (const auto& [name, pixel] : cases) {
        EXPECT_THAT(GetImage(std::string("my.dir\\") + name)->pixels, Each(pixel)) << name;
    }
    EXPECT_THAT(GetImage("my.dir/before", false)->pixels, Each(0x80112233));
    ImageLib::AlphaOnlyColor = 0x123456;
    EXPECT_THAT(GetImage("my.dir/alone")->pixels, Each(0x70123456U));
    ImageLib::AlphaOnlyColor = ImageLib::kDefaultAlphaOnlyColor;
}

TEST_F(ImageFiles, ThatAreCutShortAreRefusedUnlessTheirFormatShowsWhatThereIs) {
    for (const std::string& picture : MakePictures()) {
        const std::string whole = folder.Read(picture);
        const std::string name = "cut_" + Lark::GetFileName(picture);
        for (const size_t length : {0, 1, 9, 20}) {
            EXPECT_EQ(GetImage(folder.Write(name, whole.substr(0, length))), nullptr) << name << length;
        }
        const Lark::WarningCapture aboutThisFile;
        const auto image = GetImage(folder.Write(name, whole.substr(0, whole.size() - 30)));
        EXPECT_EQ(image != nullptr, name.ends_with("gif") || name.ends_with("jpg")) << name;
        EXPECT_TRUE(aboutThisFile.Mentions(RemoveExtension(name))) << name;
    }
}

TEST_F(ImageFiles, ThatDeclareAHugePictureAreRefusedAtTheirHeader) {
    // A few bytes of JPEG 2000 may declare a picture of millions of pixels that the file holds no data for;
    // the decoder would spend a minute on it. The picture and its one tile are declared 4096 by 4096 here.
    MakePictures();
    std::string bytes = folder.Read("Art/color.j2k");
    ASSERT_EQ(bytes.substr(0, 4), std::string("\xFF\x4F\xFF\x51", 4));
    const std::string side("\x00\x00\x10\x00", 4);
    for (const size_t at : {8, 12, 24, 28}) bytes.replace(at, 4, side);
    const Lark::WarningCapture aboutThisFile;
    EXPECT_EQ(GetImage(folder.Write("huge.j2k", bytes)), nullptr);
    EXPECT_TRUE(aboutThisFile.Mentions("huge"));
    EXPECT_TRUE(aboutThisFile.Mentions("larger than 2048 by 2048"));
}

TEST_F(ImageFiles, ThatAreScrambledGiveNullOrAWholePicture) {
    std::mt19937 random(1);
    for (const std::string& picture : MakePictures()) {
        const std::string whole = folder.Read(picture);
        for (int round = 0; round < 60; ++round) {
            std::string bytes = whole;
            const size_t reach = round % 2 == 0 ? bytes.size() : std::min<size_t>(bytes.size(), 150);
            for (int i = 0; i < 3; ++i) bytes[random() % reach] = static_cast<char>(random());
            const auto image = GetImage(folder.Write("scrambled." + GetExtension(picture), bytes), false);
            EXPECT_TRUE(!image || std::ssize(image->pixels) == image->width * image->height);
        }
    }
}

TEST_F(ImageFiles, AreWrittenAsJpegWithoutAlphaOrNotAtAll) {
    const ImageLib::Image image{8, 8, std::vector<uint32_t>(64, 0x10C08040)};
    ASSERT_TRUE(ImageLib::WriteJPEGImage("shot.jpg", image));
    std::string expected;
    for (int i = 0; i < 64; ++i) expected += "\x40\x80\xC0\xFF";
    EXPECT_LE(Difference(*GetImage("shot"), expected), 2);

    EXPECT_FALSE(ImageLib::WriteJPEGImage("missing/shot.jpg", image));
    EXPECT_FALSE(ImageLib::WritePNGImage("missing/shot.png", image));
    EXPECT_FALSE(ImageLib::WritePNGImage("short.png", {9, 9, image.pixels}));
}

}  // namespace
