// What the application offers the game: shared images, sound volumes, the clipboard and the log.

#include <atomic>
#include <thread>

#include "shell/probe_app.h"
#include "sound/dsound_manager.h"
#include "support/audio.h"

namespace {

using Services = test::ProbeAppTest;

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;

void WriteTwoPixels(const std::string& path) {
    ASSERT_TRUE(ImageLib::WritePNGImage(path, {2, 1, {kRed, kGreen}}));
}

TEST_F(Services, ImagesAreLoadedCopiedAndShared) {
    WriteTwoPixels(driver.home / "pair.png");
    driver.Start();
    EXPECT_EQ(app.LoadImage("absent"), nullptr);

    const auto image = app.LoadImage("pair");
    const auto part = app.CopyImageRect(image.get(), {1, 0, 2, 1});
    EXPECT_THAT(std::span(part->GetBits(), 2), testing::ElementsAre(test::LooksLike(kGreen), 0));
    // Both show the decoded pixels, and drawing on one leaves them to the other.
    const auto again = app.LoadImage("pair");
    again->GetBits()[0] = kGreen;
    again->MarkBitsChanged();
    EXPECT_THAT(std::span(image->ReadBits(), 2), testing::ElementsAre(kRed, kGreen));
    EXPECT_THAT(std::span(app.LoadImage("pair")->ReadBits(), 2), testing::ElementsAre(kRed, kGreen));

    bool isNew = false;
    const Lark::Image* shared = app.AcquireSharedImage("pair").GetImage();
    EXPECT_EQ(app.AcquireSharedImage("PAIR", "", &isNew).GetImage(), shared);
    EXPECT_FALSE(isNew);
    driver.Advance(50);
    app.AcquireSharedImage("pair", "", &isNew);
    EXPECT_TRUE(isNew);
}

TEST_F(Services, AnotherThreadLoadsImagesWhileTheGameRuns) {
    WriteTwoPixels(driver.home / "pair.png");
    probe.animated = true;
    driver.Start();
    std::atomic<bool> done = false;
    std::thread loader([&] {
        for (int round = 0; round < 200; ++round) {
            const Lark::SharedImageHandle handle = app.AcquireSharedImage("pair");
            EXPECT_THAT(app.CopyImage(handle.GetImage())->GetBits()[1], test::LooksLike(kGreen));
        }
        done = true;
    });
    while (!done) driver.Advance(10);
    loader.join();
}

TEST_F(Services, MutesNestAndLeaveTheVolumesAlone) {
    driver.home.Write("beep.wav", test::WaveFile({.seconds = 0.2}));
    driver.Start();
    const int beep = app.soundManager->LoadSoundAuto("beep");
    const auto isHeard = [&] {
        driver.loudestSample = 0;
        app.PlaySoundId(beep);
        driver.Advance(500);
        return driver.loudestSample > 100;
    };
    EXPECT_TRUE(isHeard());
    app.Mute();
    app.Mute();
    app.SetSfxVolume(0.8);
    app.Unmute();
    EXPECT_FALSE(isHeard());
    EXPECT_EQ(app.GetSfxVolume(), 0.8);
    app.Unmute();
    app.Unmute();
    EXPECT_TRUE(isHeard());
    EXPECT_EQ(app.muteCount, 0);
}

TEST_F(Services, TheGameRunsSilentlyWithoutAnAudioDevice) {
    driver.hasAudio = false;
    driver.Start();
    EXPECT_FALSE(app.soundManager->IsReady());
    app.PlaySoundIdWithPan(-1, 0);
    driver.Advance(100);
    EXPECT_GT(probe.updateCount, 5);
}

TEST_F(Services, ClipboardAndLog) {
    desktop.clipboard = "é€";
    EXPECT_EQ(app.GetClipboardText(), "\xE9\x80");
    app.SetClipboardText("\xFC");
    EXPECT_EQ(desktop.clipboard, "ü");

    app.AppendToLogFile("nowhere");
    app.logFilePath = driver.home.Write("log.txt", "the last run");
    app.AppendToLogFile("one");
    app.AppendToLogFile("two");
    EXPECT_EQ(driver.home.Read("log.txt"), "\xEF\xBB\xBFone\ntwo\n");
}

}  // namespace
