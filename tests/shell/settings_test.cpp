#include <sys/inotify.h>
#include <unistd.h>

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

/// Counts how often a folder's files are opened and replaced.
class FileEvents {
public:
    explicit FileEvents(const std::string& folder) : watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(watch, folder.c_str(), IN_OPEN | IN_MOVED_TO);
    }
    ~FileEvents() { close(watch); }
    FileEvents(const FileEvents&) = delete;
    FileEvents& operator=(const FileEvents&) = delete;

    struct Counts {
        int opened = 0;
        int replaced = 0;
        bool operator==(const Counts&) const = default;
    };
    /// Since the last call.
    Counts Take(std::string_view name) {
        Counts counts;
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && std::string_view(event->name) == name) {
                    counts.opened += (event->mask & IN_OPEN) != 0;
                    counts.replaced += (event->mask & IN_MOVED_TO) != 0;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return counts;
    }

private:
    int watch;
};

TEST_F(Settings, AreReadOnceAndWrittenOncePerChange) {
    // Each key once read and wrote the whole file, which made a start with a large one take seconds.
    driver.home.Write(kSettingsPath, "[settings]\nMusicVolume=dw:10\nSfxVolume=dw:20\n");
    FileEvents events(driver.home / "Maker/Probe");
    using Counts = FileEvents::Counts;
    driver.Start();
    EXPECT_EQ(events.Take("settings.ini"), (Counts{.opened = 1, .replaced = 1}))
        << "read, and InProgress set";

    app.SetMusicVolume(0.3);
    app.SetSfxVolume(0.4);
    app.WriteSettings();
    EXPECT_EQ(events.Take("settings.ini"), (Counts{.replaced = 1}));
    app.WriteSettings();
    EXPECT_EQ(events.Take("settings.ini"), Counts{}) << "nothing changed";
    int number = 0;
    EXPECT_TRUE(app.ReadSettingInt("SfxVolume", number));
    EXPECT_EQ(number, 40);
    app.SetMusicVolume(0.6);
    driver.Quit();
    EXPECT_EQ(events.Take("settings.ini"), (Counts{.replaced = 1})) << "written at the end, once";
    EXPECT_THAT(
        driver.home.Read(kSettingsPath),
        AllOf(HasSubstr("MusicVolume=dw:60"), HasSubstr("SfxVolume=dw:40"), HasSubstr("InProgress=dw:0")));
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
