#include "sound/dsound_manager.h"

#include <gmock/gmock.h>

#include <vector>

#include "sound/audio_fixture.h"
#include "sound/dsound_instance.h"

namespace Lark {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SoundManagerTest : public AudioTest, public DSoundInstanceDeletedHandler {
protected:
    static constexpr unsigned kTone = 7;

    SoundManagerTest() {
        folder.Write("tone.wav", test::WaveFile({}));
        manager.LoadSoundWithId(kTone, "tone");
        manager.SetInstanceDeletedHandler(this);
    }

    void OnInstanceDeleted(SoundInstance* instance) override { deleted.push_back(instance); }

    SoundInstance* Play(bool looping = false, bool autoRelease = true) {
        SoundInstance* instance = manager.GetSoundInstance(kTone);
        if (instance) instance->Play(looping, autoRelease);
        return instance;
    }

    std::vector<SoundInstance*> FillChannels(bool looping = false) {
        std::vector<SoundInstance*> instances;
        while (SoundInstance* instance = Play(looping)) instances.push_back(instance);
        return instances;
    }

    std::vector<SoundInstance*> deleted;
    DSoundManager manager{&mixer, ""};
};

TEST(VolumeCurve, IsCutOffAtTwentyDecibels) {
    const std::pair<double, int> cases[] = {{1, 0},          {0.5, -605}, {0.1, -1682}, {0.0433, -1999},
                                            {0.043, -10000}, {0, -10000}, {-1, -10000}, {3, 0}};
    for (const auto& [volume, level] : cases) EXPECT_EQ(ToDecibels(volume), level) << volume;
}

TEST_F(SoundManagerTest, VolumesMultiplyAndPansAdd) {
    manager.SetSoundBaseVolume(kTone, 0.5);
    manager.SetSoundBasePan(kTone, -1000);
    SoundInstance* instance = Play();
    instance->SetVolume(0.4);
    instance->SetPan(400);
    manager.SetSfxVolume(0.5);

    const auto heard = Listen();
    EXPECT_NEAR(test::Level(heard, 440, test::Side::Left), Lowered(1682), 10);
    EXPECT_NEAR(test::Level(heard, 440, test::Side::Right), Lowered(1682 + 600), 10);

    manager.SetOverallVolume(0.5);
    EXPECT_NEAR(manager.GetOverallVolume(), 0.5, 1e-4);
    EXPECT_NEAR(Hear(440), Lowered(1682) / 2, 10);
}

TEST_F(SoundManagerTest, PitchMovesInSemitonesFromTheSoundsOwn) {
    SoundInstance* instance = Play(/*looping=*/true);
    for (const auto& [steps, hertz] : {std::pair{12, 880.0}, {-12, 220.0}, {100, 440 * 100000.0 / 22050}}) {
        instance->AdjustPitch(steps);
        EXPECT_NEAR(test::Pitch(mixer.RenderSeconds(1)), hertz, 2);
    }
}

TEST_F(SoundManagerTest, AnInstanceOutlivesItsSound) {
    Play();
    manager.FreeSound(kTone);
    EXPECT_NEAR(Hear(440), kFull, 30);
    EXPECT_EQ(Play(), nullptr);
}

TEST_F(SoundManagerTest, NamesTakeIdsFromTheTopAndOnlyWhileLoaded) {
    folder.Write("other.wav", test::WaveFile({}));
    folder.Write("third.wav", test::WaveFile({}));
    EXPECT_EQ(manager.LoadSoundAuto("tone"), 7);
    for (const char* name : {"missing", "missing", ""}) EXPECT_EQ(manager.LoadSoundAuto(name), -1);
    EXPECT_EQ(manager.LoadSoundAuto("other"), 255);
    EXPECT_EQ(manager.LoadSoundAuto("third"), 254);
    EXPECT_EQ(manager.CountSounds(), 3);
    EXPECT_EQ(manager.FindFreeSoundId(), 0);
    EXPECT_FALSE(manager.LoadSoundWithId(256, "tone"));
    EXPECT_EQ(manager.GetSoundInstance(256), nullptr);

    manager.FreeAllSounds();
    EXPECT_EQ(manager.LoadSoundAuto("tone"), 255);
    EXPECT_NE(manager.GetSoundInstance(255), nullptr);
}

TEST_F(SoundManagerTest, StealsTheLastOfTheQuietestThatDoesNotLoop) {
    const auto instances = FillChannels();
    ASSERT_EQ(instances.size(), 32U);
    instances[1]->SetVolume(0.3);
    instances[2]->SetVolume(0.3);
    instances[3]->SetVolume(0.1);
    instances[3]->Play(/*looping=*/true, true);

    manager.StealQuietestChannel();
    manager.StealQuietestChannel();
    EXPECT_THAT(deleted, ElementsAre(instances[2]));
}

TEST_F(SoundManagerTest, LoopsAndLoudSoundsAreNeverStolen) {
    const auto instances = FillChannels(/*looping=*/true);
    instances[0]->Play(false, true);
    instances[0]->SetVolume(1.5);
    manager.StealQuietestChannel();
    EXPECT_THAT(deleted, IsEmpty());

    manager.ReleaseLoopingChannels();
    EXPECT_EQ(deleted, std::vector(instances.begin() + 1, instances.end()));
}

TEST_F(SoundManagerTest, OnlyAutoReleaseInstancesGiveTheirChannelsBack) {
    Play(false, /*autoRelease=*/false);
    Play()->Stop();
    EXPECT_EQ(FillChannels().size(), 30U);
    mixer.RenderSeconds(0.6);
    EXPECT_EQ(FillChannels().size(), 30U);
    manager.StopAll();
    EXPECT_EQ(test::Peak(Listen()), 0);
    EXPECT_EQ(FillChannels().size(), 30U);
}

TEST_F(SoundManagerTest, WithoutAnOutputEverythingSucceedsSilently) {
    DSoundManager silent(nullptr, folder.Path());
    EXPECT_FALSE(silent.IsReady());
    EXPECT_TRUE(silent.LoadSoundWithId(1, "missing"));
    for (int round = 0; round < 100; ++round) {
        SoundInstance* instance = silent.GetSoundInstance(1);
        ASSERT_NE(instance, nullptr);
        instance->AdjustPitch(1);
        instance->SetPan(1);
        EXPECT_FALSE(instance->Play(false, true));
    }
}

}  // namespace
}  // namespace Lark
