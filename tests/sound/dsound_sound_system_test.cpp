#include "sound/dsound_sound_system.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>

#include "base/xml/simple_xml.h"
#include "sound/audio_fixture.h"
#include "sound/bass_music_interface.h"
#include "sound/bg_music_switcher.h"

namespace {

class SoundSystemTest : public AudioTest {
protected:
    SoundSystemTest() { Register("tone", 440); }

    void Register(const std::string& name, double hertz, double amplitude = kFull) {
        folder.Write(name + ".wav", test::WaveFile({.hertz = hertz, .amplitude = amplitude}));
        ASSERT_TRUE(sounds.LoadSound(name + ".wav", name));
    }

    void Update(int count) {
        for (int i = 0; i < count; ++i) {
            switcher.SoundSystem().Update(0.01F);
            sounds.Update(0.01F);
        }
    }

    Lark::DSoundManager manager{&mixer, folder / "user"};
    Lark::BassMusicInterface player{mixer};
    BgMusicSwitcher switcher{player};
    DSoundSoundSystem sounds{&manager, &switcher.SoundSystem()};
};

TEST_F(SoundSystemTest, EveryKindPlaysByNameAtItsLevelPanAndPitch) {
    const std::string pcm = test::Pcm({.hertz = 300, .rate = 16000});
    std::string highBytes;
    for (size_t i = 1; i < pcm.size(); i += 2) highBytes += pcm[i];
    folder.Write("sounds/a.au", test::SunFile(highBytes, 2, 16000));
    folder.Write("sounds/b.ogg", test::OggFile({.hertz = 500, .rate = 44100}));
    folder.Write("sounds/c.wav", test::WaveFile({.hertz = 700, .rate = 48000}));
    folder.Write("list.xml",
                 R"(<Sounds><Sound id="300" path="sounds/a.au"/><Sound id="500" path="Sounds\B.ogg"/>
                                <Sound id="700" path="sounds/c.ogg"/></Sounds>)");
    SimpleXml list("list.xml");
    RegisterXmlSounds(list.GetRoot("Sounds"), sounds);

    for (const int hertz : {300, 500, 700}) {
        const std::string name = std::to_string(hertz);
        sounds.SetVolume(name, 0.5F);
        sounds.SetPan(name, 12);
        sounds.Play(name);
        const auto heard = Listen();
        EXPECT_NEAR(test::Level(heard, hertz, test::Side::Right), Lowered(605), 100) << name;
        EXPECT_NEAR(test::Level(heard, hertz, test::Side::Left), Lowered(605 + 1200), 25) << name;

        sounds.SetPan(name, -100);
        EXPECT_EQ(test::Level(Listen(), hertz, test::Side::Right), 0);
        mixer.RenderSeconds(0.31);
        EXPECT_FALSE(sounds.IsPlaying(name));
    }
}

TEST_F(SoundSystemTest, TheThirtyThirdSoundStealsUnlessItHasNothingToPlay) {
    Register("crowd", 1000, 100);
    Register("late", 600);
    EXPECT_FALSE(sounds.LoadSound("missing.ogg", "missing"));
    EXPECT_TRUE(sounds.IsLoaded("missing"));
    sounds.SetVolume("tone", 0.5F);
    sounds.Play("tone");
    for (int i = 0; i < 31; ++i) sounds.Play("crowd");

    sounds.Play("missing");
    EXPECT_NEAR(Hear(440), Lowered(605), 30);

    sounds.Play("late");
    sounds.SetVolume("tone", 0);  // Must not reach the instance that took its place.
    const auto heard = Listen();
    EXPECT_NEAR(test::Level(heard, 440), 0, 5);
    EXPECT_NEAR(test::Level(heard, 600), kFull, 50);
    EXPECT_NEAR(test::Level(heard, 1000), 3100, 50);
}

TEST_F(SoundSystemTest, StoppingALoopGivesItsChannelBack) {
    sounds.SetLooping("tone", true);
    for (int round = 0; round < 100; ++round) {
        sounds.Play("tone");
        sounds.Stop("tone");
    }
    EXPECT_EQ(test::Peak(Listen()), 0);
    sounds.Play("tone");
    mixer.RenderSeconds(2);
    EXPECT_NEAR(Hear(440), kFull, 30);
}

TEST_F(SoundSystemTest, StopReachesOnlyTheLatestInstance) {
    sounds.Play("tone");
    sounds.Play("tone");
    EXPECT_NEAR(Hear(440), 2 * kFull, 60);
    sounds.Stop("tone");
    EXPECT_NEAR(Hear(440), kFull, 30);
}

TEST_F(SoundSystemTest, RegisteringAgainResetsTheSoundButKeepsItsFile) {
    sounds.SetLooping("tone", true);
    sounds.SetVolume("tone", 0.2F);
    sounds.Play("tone");
    sounds.Unload("tone");
    Register("other", 600);
    EXPECT_TRUE(sounds.LoadSound("other.wav", "tone"));
    EXPECT_EQ(test::Peak(Listen()), 0);

    sounds.Play("tone");
    EXPECT_NEAR(Hear(440), kFull, 30);
    mixer.RenderSeconds(0.5);
    EXPECT_FALSE(sounds.IsPlaying("tone"));
}

TEST_F(SoundSystemTest, FadesWaitForPlayAndEndOnTheirTarget) {
    sounds.SetVolume("tone", 0.5F);
    FadeInSoundOver("tone", 0, sounds);
    EXPECT_EQ(sounds.GetVolume("tone"), 0.5F);

    FadeInSoundOver("tone", 2, sounds);
    Update(50);
    EXPECT_EQ(sounds.GetVolume("tone"), 0);
    sounds.Play("tone");
    Update(40);
    EXPECT_NEAR(Hear(440), Lowered(1682), 10);
    Update(300);
    EXPECT_EQ(sounds.GetVolume("tone"), 0.5F);

    sounds.FadeOut("tone", 0.3F);
    Update(5);
    EXPECT_EQ(sounds.GetVolume("tone"), 0);
    EXPECT_TRUE(sounds.IsPlaying("tone"));
    EXPECT_EQ(test::Peak(Listen()), 0);

    sounds.SetVolume("tone", 1);
    Update(5);
    EXPECT_EQ(sounds.GetVolume("tone"), 1);
}

TEST_F(SoundSystemTest, AParameterFileSetsTheLevelAndDucksTheMusic) {
    folder.Write("win.wav.xml", R"(<params v="50" m="50" t="2"/>)");
    Register("win", 600);
    folder.Write("theme.wav", test::WaveFile({.hertz = 200}));
    BassSoundSystem& music = switcher.SoundSystem();
    music.LoadMusic("theme.wav", "theme");
    music.SetLooping("theme", true);
    music.SetOverallVolume(0.8F);
    music.Play("theme");

    sounds.Play("win");
    EXPECT_NEAR(Hear(600), Lowered(605), 30);
    Update(198);
    EXPECT_NEAR(Hear(200), 0.4 * kFull, 10);
    Update(4);
    EXPECT_NEAR(Hear(200), 0.8 * kFull, 10);
}

TEST_F(SoundSystemTest, AnotherThreadMayRegisterWhileTheMainOnePlays) {
    int loaded = 0;
    std::thread loader([&] {
        for (int i = 0; i < 300; ++i) {
            loaded += sounds.LoadSound("tone.wav", std::to_string(i));
            sounds.LoadSound("tone.wav", "tone");
        }
    });
    while (!sounds.IsLoaded("299")) {
        sounds.SetLooping("tone", true);
        sounds.Play("tone");
        Update(1);
        mixer.RenderSeconds(0.01);
        manager.SetSfxVolume(0.5);
        manager.ReleaseLoopingChannels();
    }
    loader.join();
    EXPECT_EQ(loaded, 254) << "ids 1 to 255, less the first sound's";
}

}  // namespace
