#include "shell/resources/resource_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/xml/xml_reader.h"
#include "support/temp_folder.h"
#include "support/test_font.h"
#include "ui/fonts/image_font.h"
#include "ui/fonts/sys_font.h"

namespace Lark {
namespace {

using testing::ElementsAre;
using testing::NiceMock;
using testing::Return;

class MockSoundManager : public SoundManager {
public:
    MOCK_METHOD(bool, IsReady, (), (const, override));
    MOCK_METHOD(int, LoadSoundAuto, (const std::string&), (override));
    MOCK_METHOD(bool, LoadSoundWithId, (unsigned, const std::string&), (override));
    MOCK_METHOD(void, FreeSound, (unsigned), (override));
    MOCK_METHOD(void, FreeAllSounds, (), (override));
    MOCK_METHOD(int, FindFreeSoundId, (), (const, override));
    MOCK_METHOD(int, CountSounds, (), (const, override));
    MOCK_METHOD(void, SetSfxVolume, (double), (override));
    MOCK_METHOD(bool, SetSoundBaseVolume, (unsigned, double), (override));
    MOCK_METHOD(bool, SetSoundBasePan, (unsigned, int), (override));
    MOCK_METHOD(SoundInstance*, GetSoundInstance, (unsigned), (override));
    MOCK_METHOD(void, FreeAllChannels, (), (override));
    MOCK_METHOD(void, StopAll, (), (override));
    MOCK_METHOD(double, GetOverallVolume, (), (const, override));
    MOCK_METHOD(void, SetOverallVolume, (double), (override));
};

class Resources : public testing::Test, public ResourceHost {
protected:
    Resources() {
        folder.Enter();
        test::WriteBlockFont(folder, "data/block.txt");
        WritePicture("data/strip.png", {4, 1, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004}});
        WritePicture("data/mask.png", {2, 1, {0xFF400000, 0xFF80FFFF}});
        WritePicture("data/glow_.png", {1, 1, {0xFF808080}});
    }

    SharedImageHandle AcquireSharedImage(const std::string& path, const std::string& variant,
                                         bool* isNew) override {
        return pictures.AcquireSharedImage(path, variant, isNew);
    }
    void ShowFatalError(const std::string& text) override { ADD_FAILURE() << text; }
    bool IsHardwareDrawing() const override { return false; }
    SoundManager* GetSoundManager() const override { return &sounds; }

    void WritePicture(const char* name, const ImageLib::Image& image) {
        ImageLib::WritePNGImage(folder.Write(name, ""), image);
    }

    /// The entries begin on line 3.
    bool Read(ResourceManager& into, const std::string& entries) {
        folder.Write("res.xml",
                     "<?xml version=\"1.0\"?><All>\n<Group id=\"G\"><SetDefaults path=\"data\"/>\n" +
                         entries + "</Group></All>");
        XmlReader reader;
        reader.OpenFile("res.xml");
        return into.ReadGroups(reader);
    }

    MemoryImage& Picture(const char* id) { return dynamic_cast<MemoryImage&>(*manager.RequireImage(id)); }
    std::vector<uint32_t> PixelsOf(const char* id) {
        MemoryImage& image = Picture(id);
        return {image.GetBits(), image.GetBits() + image.PixelCount()};
    }

    test::TempFolder folder;
    test::RecordingFontHost pictures;
    mutable NiceMock<MockSoundManager> sounds;
    ResourceManager manager{*this};
};

TEST_F(Resources, LoadsAndUnloadsOneGroupAndLeavesTheOthers) {
    ASSERT_TRUE(
        Read(manager, R"(<Image path="strip.png"/> <Sound id="bell" path="ding" volume="0.25" pan="-300"/>
        <Font path="block.txt" tags="a, b"/> <Font id="copy" path="!ref:block" tags="c"/>
        </Group><Group id="Other"><SetDefaults idprefix="other_"/>
        <Font id="sys" path="!sys:Tahoma" size="9" shadow="1"/>)"))
        << manager.GetErrorText();
    EXPECT_CALL(sounds, FindFreeSoundId).WillOnce(Return(7));
    EXPECT_CALL(sounds, LoadSoundWithId(7, "data/ding")).WillOnce(Return(true));
    EXPECT_CALL(sounds, SetSoundBaseVolume(7, 0.25));
    EXPECT_CALL(sounds, SetSoundBasePan(7, -300));
    ASSERT_TRUE(manager.LoadGroup("g")) << manager.GetErrorText();
    ASSERT_TRUE(manager.LoadGroup("G"));  // Loads nothing twice.
    EXPECT_THROW(manager.RequireFont("other_sys"), ResourceManagerException);
    ASSERT_TRUE(manager.LoadGroup("Other"));

    EXPECT_EQ(manager.RequireImage("STRIP")->GetWidth(), 4);
    EXPECT_EQ(manager.RequireSound("bell"), 7);
    const auto& copy = dynamic_cast<ImageFont&>(*manager.RequireFont("copy"));
    EXPECT_TRUE(copy.HasTag("b") && copy.HasTag("c"));

    EXPECT_CALL(sounds, FreeSound(7));
    manager.UnloadGroup("G");
    pictures.images.Clean();
    EXPECT_TRUE(pictures.images.ListEntries().empty());
    EXPECT_FALSE(manager.IsGroupLoaded("G"));
    EXPECT_THAT([&] { manager.RequireSound("bell"); }, testing::ThrowsMessage<ResourceManagerException>(
                                                           testing::StrEq("Sound resource not found: bell")));
    EXPECT_TRUE(dynamic_cast<SysFont&>(*manager.RequireFont("other_sys")).shadow);
    manager.UnloadGroup("");
    EXPECT_FALSE(manager.IsGroupLoaded("Other"));
    EXPECT_THROW(manager.RequireFont("other_sys"), ResourceManagerException);
}

TEST_F(Resources, AppliesTheOptionsOfImages) {
    ASSERT_TRUE(
        Read(manager, R"(<Image path="strip" cols="2" alphagrid="mask" a8r8g8b8="" minsubdivide="" nopal=""
        anim="loop" framedelay="5" enddelay="20"/> <Image path="glow" alphacolor="112233"/>
        <Image id="self" path="mask" alphaimage="mask" variant="masked"/>)"));
    ASSERT_TRUE(manager.LoadGroup("G")) << manager.GetErrorText();

    EXPECT_FALSE(Picture("strip").HasPalette());
    EXPECT_TRUE(Picture("glow").HasPalette());
    EXPECT_EQ(Picture("strip").textureFlags, 9u);
    EXPECT_EQ(Picture("strip").columns, 2);
    EXPECT_EQ(Picture("strip").animInfo.value().totalTime, 25);
    EXPECT_THAT(PixelsOf("strip"), ElementsAre(0x40000001, 0x80000002, 0x40000003, 0x80000004));
    EXPECT_THAT(PixelsOf("glow"), ElementsAre(0x80112233));
    EXPECT_THAT(PixelsOf("self"), ElementsAre(0x40400000, 0x8080FFFF));
    EXPECT_EQ(ImageLib::AlphaOnlyColor, 0xFFFFFFu);
}

TEST_F(Resources, AFaultyFileIsNamedWithItsLine) {
    const std::pair<const char*, std::string> cases[] = {
        {R"(<Image id="a"/>)", "No path specified."},
        {R"(<Image path="a"/><Image path="b/A.png"/>)", "Resource already defined."},
        {R"(<Image path="a" anim="wobble"/>)", "Invalid animation type."},
        {R"(<Image path="a"><Image path="b"/></Image>)", "Unexpected element found."},
        {"<Movie/>", "Invalid Section 'Movie'"},
        {"stray", "Element Not Expected 'stray'"},
        {"</Image>", "End 'Image' Doesn't Match Start 'Group'"},
    };
    for (const auto& [entries, message] : cases) {
        ResourceManager fresh(*this);
        EXPECT_FALSE(Read(fresh, entries));
        EXPECT_EQ(fresh.GetErrorText(), message + " on Line 3 in File 'res.xml'");
    }
}

TEST_F(Resources, AFailedLoadTellsWhyAndFailsAgainWhenRepeated) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Image path="none"/>)", "Failed to load image: data/none"},
        {R"(<Image path="strip" alphaimage="mask"/>)",
         "AlphaImage size mismatch between data/strip and data/mask"},
        {R"(<Image path="strip" alphagrid="mask" cols="4"/>)",
         "GridAlphaImage size mismatch between data/strip and data/mask"},
        {R"(<Sound path="none"/>)", "Failed to load sound: data/none"},
        {R"(<Font path="none.txt"/>)", "Failed to load font: data/none.txt"},
        {R"(<Font path="a" image="none"/>)", "Failed to load image: none"},
        {R"(<Font path="!sys:Tahoma"/>)", "SysFont needs point size"},
        {R"(<Font path="!ref:none"/>)", "Ref font not found: none"},
    };
    for (const auto& [entries, message] : cases) {
        pictures.images.Clear();
        ResourceManager fresh(*this);
        ASSERT_TRUE(Read(fresh, entries));
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_FALSE(fresh.LoadGroup("G"));
            EXPECT_EQ(fresh.GetErrorText(), message);
        }
        EXPECT_FALSE(fresh.IsGroupLoaded("G"));
    }
}

TEST_F(Resources, SwitchesAllowRedefinitionAndMissingProgramImages) {
    manager.allowRedefinition = true;
    ASSERT_TRUE(
        Read(manager,
             R"(<Image id="a" path="none"/><Image id="a" path="mask"/><Image id="own" path="!program"/>)"));
    ASSERT_TRUE(manager.LoadGroup("G"));
    EXPECT_EQ(manager.RequireImage("a")->GetWidth(), 2);
    EXPECT_THROW(manager.RequireImage("own"), ResourceManagerException);
    manager.allowMissingProgramImages = true;
    EXPECT_EQ(manager.RequireImage("own"), nullptr);
}

}  // namespace
}  // namespace Lark
