#include <thread>

#include "base/byte_reader.h"
#include "base/random.h"
#include "shell/probe_app.h"

namespace test {
namespace {

using namespace Lark;
using namespace std::string_literals;
using platform::EventType;
using testing::ElementsAre;
using Code = DemoEventCode;

TEST(DemoStream, PacksEventsIntoTheFilesBits) {
    DemoStream stream;
    stream.WriteMousePosition(40, {40, 0});
    stream.WriteMousePosition(40, {40, 0});
    stream.WriteMousePosition(41, {43, -1});

    Buffer expected;
    const std::pair<int, int> fields[] = {
        {15, 4}, {0, 1}, {31, 5}, {15, 4},  {0, 1},  {31, 5},  // Two fillers.
        {10, 4}, {0, 1}, {0, 5},  {40, 12}, {0, 12},           // The jump.
        {1, 4},  {1, 1}, {0, 1},  {3, 6},   {-1, 6},           // The step.
    };
    for (const auto& [value, bits] : fields) expected.WriteNumBits(value, bits);
    EXPECT_EQ(AsText(stream.GetData()), AsText(expected.GetData()));
}

TEST(DemoStream, EndsAtSpareBitsAndAtALengthThatIsNotThere) {
    DemoStream written;
    written.WriteMousePosition(3, {-200, 700});
    DemoStream read;
    read.Load(written.GetData());
    EXPECT_EQ(read.Due(2), nullptr);
    ASSERT_TRUE(read.IsDue(3, Code::MouseJump));
    read.Take();
    EXPECT_EQ(read.MousePosition(), (Point{-200, 700}));
    EXPECT_TRUE(read.AtEnd());

    Buffer greedy;
    for (const auto& [value, bits] : {std::pair{0, 5}, {18, 5}, {0x7FFFFFFF, 32}, {0, 32}}) {
        greedy.WriteNumBits(value, bits);
    }
    read.Load(greedy.GetData());
    EXPECT_TRUE(read.AtEnd());
}

/// Notes with each update what the widget heard and what the world outside answered.
class DiaryApp : public ProbeApp {
public:
    DiaryApp() { vsyncUpdates = autoDetect3D = true; }

    std::vector<std::string> diary;

protected:
    void RunFrameUpdate() override {
        ProbeApp::RunFrameUpdate();
        for (const std::string& heard : probe.TakeHeard()) {
            int stored = 0;
            ReadSettingInt("Count", stored);
            WriteSettingInt("Count", stored + 1);
            diary.push_back(FormatString("%d: %s, %d %d %d %s %d", updateCount, heard.c_str(),
                                         RandomInt(1000), GameRand(), stored, GetClipboardText().c_str(),
                                         active));
        }
    }
    void OnLoadingThreadDone() override {
        ProbeApp::OnLoadingThreadDone();
        diary.push_back(FormatString("%d: loaded", updateCount));
    }
};

TEST(Demo, ReplaysARunWhateverTheWorldOutsideDoesNow) {
    AppDriver driver;
    driver.arguments = "-record";
    driver.desktop.clipboard = "then";
    DiaryApp& recorder = driver.Launch<DiaryApp>();
    driver.DoubleClick({100, 50});
    driver.Drag({10, 10}, {-90, 300});
    driver.Advance(500);
    driver.Click({5, 5}, AppDriver::Button::Right);
    driver.PressKey(platform::kKeyAlt, platform::kKeyReturn);
    driver.Wheel(-2);
    driver.Type("é");
    driver.Send({.type = EventType::Activation, .gained = false});
    driver.Click({7, 7}, AppDriver::Button::Middle);
    driver.Send({.type = EventType::Close});
    const std::vector<std::string> recorded = recorder.diary;
    const int length = recorder.updateCount;
    ASSERT_GT(recorded.size(), 12u);
    driver.Quit();

    driver.arguments = "-play";
    driver.desktop.clipboard = "now";
    driver.desktop.screen.refreshRate = 75;
    DiaryApp& player = driver.Create<DiaryApp>();
    player.loadingWork = [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };
    player.Init();
    player.StartRunning();
    driver.Click({200, 200});
    while (player.RunOneUpdate()) ASSERT_LE(player.updateCount, length);

    EXPECT_EQ(player.diary, recorded);
    EXPECT_EQ(player.updateCount, length);
    EXPECT_EQ(player.timer.refreshRate, 60);
    EXPECT_TRUE(player.windowIsWindowed);
    EXPECT_FALSE(player.Is3DSupported()) << "the recorded verdict on the video card";
    player.playingDemo = false;
    int count = 0;
    player.ReadSettingInt("Count", count);
    EXPECT_EQ(count + 1, std::ssize(recorded)) << "playback must not write settings";
}

TEST(Demo, DamagedFilesGiveTheirMessage) {
    const std::string start = "\x78\xEF\xBE\x42\2\0\0\0seed"s;
    const std::string invalid = "Invalid demo file.";
    const std::pair<std::string, std::string> cases[] = {
        {"", invalid},
        {"Not a demo at all, but long enough", invalid},
        {start + "\3\0001.5\4\0\0\0\0\0\0\0\1\0\0\0x"s, "This demo file appears to be for '1.5'"},
        {start + "\0\0\4\0\0\0\0\0\0\0\1\0\0\0"s, invalid},           // No events.
        {start + "\0\0\xFF\xFF\xFF\xFF\0\0\0\0\1\0\0\0x"s, invalid},  // Markers beyond the end.
        {start + "\0\0\4\0\0\0\xFF\xFF\xFF\x7F\1\0\0\0x"s, invalid},  // More markers than there are.
        {"\x78\xEF\xBE\x42\1\0\0\0seed\0\0\1\0\0\0x"s, ""},           // The first version has none.
    };
    TempFolder folder;
    for (const auto& [bytes, message] : cases) {
        std::string error;
        EXPECT_EQ(DemoFile::Read(folder.Write("a.dmo", bytes), "", error).has_value(), message.empty());
        EXPECT_EQ(error, message);
    }
}

using MissingDemo = ProbeAppTest;

TEST_F(MissingDemo, EndsTheProgram) {
    driver.arguments = "-play -demofile=/nowhere.dmo";
    EXPECT_EQ(ExitStatusOfStart(), 1);
    EXPECT_EQ(desktop.messages.at(0).text, "Demo file not found: /nowhere.dmo");
}

/// Plays a demo of 200 seconds whose events end at its start.
class Playback : public ProbeAppTest {
protected:
    static constexpr int kLength = 20'000;

    void SetUp() override {
        DemoStream stream;
        stream.Write(0, {Code::DisplayMode, true, 0});
        stream.Write(0, {Code::LoadingDone});
        DemoFile file{.markers = {{"Start", 0}, {"Attic", 5000}, {"Cellar", 8000}}, .length = kLength};
        file.events.assign(stream.GetData().begin(), stream.GetData().end());
        ASSERT_TRUE(file.Write(driver.home / "a.dmo"));
        app.vsyncUpdates = true;
        driver.arguments = "-play -demofile=" + driver.home / "a.dmo";
        driver.Start();
    }

    int UpdatesIn(int milliseconds) {
        const int before = app.updateCount;
        driver.Advance(milliseconds);
        return app.updateCount - before;
    }

    /// Opens a dialog, which then gets the input.
    void Answer(char key, std::function<void()> input) {
        driver.After(200, std::move(input));
        driver.Send({.type = EventType::Character, .character = static_cast<char32_t>(key)});
        driver.Advance(50);
    }
};

TEST_F(Playback, KeysSetTheSpeedPauseAndStep) {
    EXPECT_NEAR(UpdatesIn(1000), 100, 2);
    driver.Type("++");
    EXPECT_NEAR(UpdatesIn(1000), 225, 4);
    driver.Type("=p");
    EXPECT_EQ(UpdatesIn(1000), 0);
    const int pausedAt = app.updateCount;
    driver.Type("nN");
    EXPECT_EQ(app.updateCount, pausedAt + 2);

    driver.Type("7");
    EXPECT_EQ(app.updateCount, kLength - 3000);
    EXPECT_FALSE(app.IsMuted());
    EXPECT_THAT(driver.PixelAt({319, 210}), LooksLike(0xFF000000)) << "the clock";
    driver.Type("0s");
    EXPECT_EQ(app.updateCount, kLength);
    EXPECT_EQ(app.musicVolume + app.sfxVolume, 0);
    driver.Type("s");
    EXPECT_EQ(std::pair(app.musicVolume, app.sfxVolume), std::pair(0.5, 0.75));
    EXPECT_THAT(probe.heard, ElementsAre());
}

TEST_F(Playback, JumpsToATimeWhichItRemembers) {
    driver.Type("p");
    Answer('j', [&] { driver.Type("1:30"), driver.Click({190, 50}); });
    EXPECT_LT(app.updateCount, 100) << "cancelled";
    Answer('j', [&] { driver.Type("1:30"), driver.Click({90, 50}); });
    EXPECT_EQ(app.updateCount, kLength - 9100);

    Answer('J', [&] {
        driver.PressKey(platform::kKeyHome);
        driver.PressKey(platform::kKeyDelete);
        driver.Type("0");
        driver.PressKey(platform::kKeyReturn);
    });
    EXPECT_EQ(app.updateCount, kLength - 3100);
}

TEST_F(Playback, JumpsToAMarkerThatIsStillAhead) {
    driver.Type("p");
    Answer('l', [&] { driver.DoubleClick({40, 20}); });
    EXPECT_EQ(app.updateCount, 5000);
    Answer('l', [&] { driver.DoubleClick({40, 20}); });
    EXPECT_EQ(app.updateCount, 8000);
    EXPECT_EQ(app.demoPlayback.TimeLeftAt(8000, 310), "01:02:00");
}

}  // namespace
}  // namespace test
