#include "base/base64.h"
#include "platform/files.h"
#include "shell/command_line.h"
#include "shell/probe_app.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using Settings = test::ProbeAppTest;
using Switches = test::ProbeAppTest;

TEST_F(Settings, SurviveARestart) {
    driver.Start();
    EXPECT_THAT(driver.home.Read(kSettingsPath),
                AllOf(HasSubstr("[settings]"), HasSubstr("InProgress=dw:1")));
    app.SetMusicVolume(0.999);
    app.SetSfxVolume(0.29);
    app.Mute();
    driver.Send({.type = platform::EventType::Moved, .x = 70, .y = 90});
    app.SetWindowed(false);
    driver.Quit();
    EXPECT_THAT(driver.home.Read(kSettingsPath), HasSubstr("InProgress=dw:0"));

    auto& next = driver.Launch<test::ProbeApp>();
    EXPECT_EQ(next.GetMusicVolume(), 0.99);
    EXPECT_EQ(next.GetSfxVolume(), 0.29);
    EXPECT_TRUE(next.IsMuted());
    EXPECT_TRUE(desktop.window->request.fullScreen);
    next.SetWindowed(true);
    EXPECT_EQ(desktop.window->request.position, (platform::Position{70, 90}));
}

TEST_F(Settings, AnAutomaticMuteIsNotSaved) {
    driver.Start();
    driver.Send({.type = platform::EventType::Activation, .gained = false});
    EXPECT_FALSE(driver.Launch<test::ProbeApp>().IsMuted());
}

TEST_F(Settings, AreNotReadWithoutARegistryKey) {
    driver.home.Write(kSettingsPath, "[settings]\nMusicVolume=dw:10\n");
    app.registryKey.clear();
    driver.Start();
    EXPECT_EQ(app.GetMusicVolume(), 0.5);
}

TEST_F(Settings, ValuesKeepTheirTypes) {
    driver.home.Write(kSettingsPath, "[settings]\nEmpty=dw:\nText=sz:dw:5\nMusicVolume=dw:900\n");
    driver.Start();
    EXPECT_EQ(app.GetMusicVolume(), 1);

    int number = 7;
    std::string text = "unread";
    EXPECT_FALSE(app.ReadSettingInt("Absent", number) || app.ReadSettingInt("Text", number));
    EXPECT_EQ(number, 7);
    EXPECT_TRUE(app.ReadSettingInt("Empty", number) && number == 0);
    EXPECT_TRUE(app.ReadSettingString("Text", text) && text == "dw:5");
    EXPECT_TRUE(app.ReadSettingString("Absent", text) && text.empty());

    const std::vector<uint8_t> bytes = {'f', 'o', 'o', 'b'};
    std::vector<uint8_t> readBack;
    EXPECT_TRUE(app.WriteSettingData("A\\B\\Data", bytes));
    EXPECT_THAT(driver.home.Read(kSettingsPath), AllOf(HasSubstr("[A\\B]"), HasSubstr("Data=bn:Zm9vYg==")));
    EXPECT_TRUE(app.ReadSettingData("A\\B\\Data", readBack) && readBack == bytes);
}

TEST_F(Settings, AFailedWriteIsReported) {
    driver.home.Write(std::string(kSettingsPath) + "/in the way", "");
    driver.Start();
    EXPECT_FALSE(app.WriteSettingInt("Key", 1));
}

TEST_F(Settings, ARegistryValueIsDeletedFromTheRegistryOnly) {
    driver.home.Write("Maker/Probe/registry.ini", "[SOFTWARE\\Maker\\Probe]\nIs3D=dw:1\nOther=dw:2\n");
    driver.Start();
    app.WriteSettingBool("Is3D", false);
    app.DeleteRegistryValue("Is3D");
    EXPECT_THAT(driver.home.Read("Maker/Probe/registry.ini"),
                AllOf(HasSubstr("Other"), Not(HasSubstr("Is3D"))));
    EXPECT_THAT(driver.home.Read(kSettingsPath), HasSubstr("Is3D=dw:0"));
}

TEST(Base64, CodesGroupsOfEverySizeAndStopsAtForeignCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="}};
    for (const auto& [plain, coded] : cases) {
        const std::vector<uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(Lark::Base64Encode(bytes), coded);
        EXPECT_EQ(Lark::Base64Decode(coded), bytes);
    }
    EXPECT_THAT(Lark::Base64Decode("Zm9vY!mFy"), testing::ElementsAre('f', 'o', 'o'));
}

TEST(CommandLine, IsSplitIntoSwitches) {
    const std::pair<const char*, std::vector<Lark::CommandLineSwitch>> cases[] = {
        {"game", {}},
        {R"("my game" -play)", {{"-play", ""}}},
        {R"("my game -play)", {}},
        {R"(game -demofile="a b"  -x=a=b)", {{"-demofile", "a b"}, {"-x", "ab"}}},
        {"game =lost -next", {}},
    };
    for (const auto& [line, switches] : cases) {
        EXPECT_EQ(Lark::SplitSwitches(Lark::SkipProgramPath(line)), switches) << line;
    }
}

TEST_F(Switches, NumberedDemosRotate) {
    for (const char* name :
         {"larkapp2", "larkapp3", "larkapp4", "larkapp5", "larkapp10", "larkapp", "other77"}) {
        driver.home.Write(std::string("Maker/Probe/") + name + ".dmo", "x");
    }
    driver.Start();
    app.ParseCommandLineString("-recnum");
    EXPECT_TRUE(app.recordingDemo);
    EXPECT_EQ(app.demoFilePath, driver.home / "Maker/Probe/larkapp11.dmo");
    EXPECT_FALSE(platform::FileExists(driver.home / "Maker/Probe/larkapp2.dmo"));

    app.ParseCommandLineString("-playnum=2");
    EXPECT_TRUE(app.playingDemo && !app.recordingDemo);
    EXPECT_EQ(app.demoFilePath, driver.home / "Maker/Probe/larkapp9.dmo");
    app.playingDemo = false;
}

TEST_F(Switches, AnUnknownOneEndsTheProgram) {
    driver.arguments = "-changedir=/here -nologo -screensaver";
    EXPECT_EQ(ExitStatusOfStart(), 1);
    EXPECT_EQ(desktop.messages.at(0).text, "Invalid command line parameter: -nologo");
    EXPECT_EQ(app.programFolder, "/here");
    EXPECT_FALSE(app.screenSaverMode);
}

}  // namespace
