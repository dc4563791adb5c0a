#include <string>

#include "sound/audio_fixture.h"
#include "sound/bass_music_interface.h"
#include "sound/bg_music_switcher.h"

namespace {

constexpr int kAnyOffset = Lark::MusicInterface::kAnyOffset;
constexpr bool kLoop = false;
constexpr bool kNoLoop = true;

class MusicTest : public AudioTest {
protected:
    void Load(int id, const std::string& path, const std::string& bytes) {
        folder.Write(path, bytes);
        ASSERT_TRUE(player.LoadTrack(id, path));
    }

    void Update(int count) {
        for (int i = 0; i < count; ++i) player.Update();
    }

    Lark::BassMusicInterface player{mixer};
};

TEST_F(MusicTest, StreamsPlayLoopAndSeek) {
    constexpr test::Tone kTone{.seconds = 1, .rate = 32000};
    Load(1, "a.wav", test::WaveFile(kTone));
    Load(2, "b.OGG", test::OggFile(kTone));
    Load(3, "c.mp3", test::Mp3File(kTone));
    for (const int id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        player.PlayTrack(id, 0, kLoop);
        EXPECT_NEAR(test::Level(mixer.RenderSeconds(3.5), 440), kFull, 200) << "a gap would shift the phase";

        constexpr int kThreeQuarters = 48000;
        player.PlayTrack(id, kThreeQuarters, kNoLoop);
        mixer.RenderSeconds(0.24);
        EXPECT_TRUE(player.IsTrackPlaying(id));
        mixer.RenderSeconds(0.02);
        EXPECT_FALSE(player.IsTrackPlaying(id));

        player.PlayTrack(id, 0, kNoLoop);
        mixer.RenderSeconds(0.5);
        player.StopTrack(id);
        player.FadeInTrack(id, kAnyOffset, 0.1, kNoLoop);
        mixer.RenderSeconds(0.51);
        EXPECT_FALSE(player.IsTrackPlaying(id)) << "goes on where it stood";
    }
}

TEST_F(MusicTest, ModulesStartAtAnOrderAndLoop) {
    constexpr double kLow = test::kModuleFirstHertz;
    Load(1, "song.mod", test::ModuleFile());
    player.PlayTrack(1, 1, kLoop);
    EXPECT_NEAR(test::Pitch(mixer.RenderSeconds(test::kModuleOrderSeconds)), 2 * kLow, 8);
    EXPECT_NEAR(test::Pitch(mixer.RenderSeconds(test::kModuleOrderSeconds)), kLow, 8);

    player.FadeInTrack(1, kAnyOffset, 0.1, kNoLoop);
    const auto heard = mixer.RenderSeconds(0.5);
    EXPECT_NEAR(test::Pitch(heard), kLow, 8);
    player.SetTrackAttribute(1, 0.25);
    EXPECT_NEAR(test::Peak(Listen()), test::Peak(heard) / 2.0, test::Peak(heard) / 20.0);
    mixer.RenderSeconds(2 * test::kModuleOrderSeconds);
    EXPECT_FALSE(player.IsTrackPlaying(1));

    player.PlayTrack(1, 0, kNoLoop);
    EXPECT_NEAR(test::Pitch(mixer.RenderSeconds(0.5)), kLow, 8);
}

TEST_F(MusicTest, FadesEndAtTheLimitAndAtSilence) {
    Load(1, "a.wav", test::WaveFile({}));
    player.SetTrackVolumeLimit(1, 0.75);
    player.SetOverallVolume(0.5);
    player.FadeInTrack(1, 0, 0.125, kLoop);
    player.FadeOutTrack(1, true, 0.125);  // Starts no fade, as the volume is still 0.
    Update(2);
    EXPECT_NEAR(Hear(440), 0.25 * 0.5 * kFull, 10);
    Update(20);
    EXPECT_NEAR(Hear(440), 0.75 * 0.5 * kFull, 10);

    player.FadeOutTrack(1, /*stopWhenSilent=*/false, 0.125);
    Update(20);
    EXPECT_EQ(test::Peak(Listen()), 0);
    EXPECT_TRUE(player.IsTrackPlaying(1));

    player.PlayTrack(1, 0, kLoop);
    EXPECT_NEAR(Hear(440), 0.75 * 0.5 * kFull, 10);
    player.FadeOutAllTracks(/*stopWhenSilent=*/true, 0.125);
    Update(20);
    EXPECT_FALSE(player.IsTrackPlaying(1));
}

TEST_F(MusicTest, ResumingAllWakesOnlyThePaused) {
    Load(1, "a.wav", test::WaveFile({}));
    Load(2, "b.wav", test::WaveFile({}));
    player.PlayTrack(1, 0, kLoop);
    player.PauseAllTracks();
    EXPECT_EQ(test::Peak(Listen()), 0);
    player.ResumeAllTracks();
    EXPECT_TRUE(player.IsTrackPlaying(1));
    EXPECT_FALSE(player.IsTrackPlaying(2));
    player.FreeAllTracks();
    EXPECT_EQ(test::Peak(Listen()), 0);
}

TEST_F(MusicTest, WhatCannotBePlayedIsNotLoaded) {
    for (const char* path : {"a.ogg", "a.mp3", "a.wav", "a.xm", "a"}) {
        EXPECT_FALSE(player.LoadTrack(1, path));
        folder.Write(path, "This is no music.");
        EXPECT_FALSE(player.LoadTrack(1, path));
    }
    player.PlayTrack(1, 0, kLoop);
    EXPECT_FALSE(player.IsTrackPlaying(1));
}

TEST_F(MusicTest, TheSwitcherCrossFadesBetweenTwoChannels) {
    folder.Write("a.ogg", test::OggFile({.hertz = 300}));
    folder.Write("b.mp3", test::Mp3File({.hertz = 500}));
    folder.Write("c.wav", test::WaveFile({.hertz = 700}));
    BgMusicSwitcher switcher(player);
    const auto change = [&](const std::string& path, int updates) {
        switcher.FadeOutIfChanged(path);
        switcher.PlayTrack(path);
        Update(updates);
    };
    const auto expectVolumes = [&](double a, double b, double c) {
        const auto heard = mixer.RenderSeconds(0.5);
        EXPECT_NEAR(test::Level(heard, 300) / kFull, a, 0.025);
        EXPECT_NEAR(test::Level(heard, 500) / kFull, b, 0.025);
        EXPECT_NEAR(test::Level(heard, 700) / kFull, c, 0.025);
    };

    change("a.ogg", 0);
    expectVolumes(0.5, 0, 0);
    change("a.ogg", 251);
    change("a.ogg", 0);
    expectVolumes(1, 0, 0);
    change("b.mp3", 50);
    expectVolumes(0.5, 0.6, 0);
    change("c.wav", 20);
    expectVolumes(0, 0.4, 0.54);
    change("", 60);
    EXPECT_EQ(test::Peak(Listen()), 0);
    EXPECT_FALSE(switcher.SoundSystem().IsPlaying("bg_music2"));
}

}  // namespace
