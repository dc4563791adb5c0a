#include "sound/ambient_sounds.h"

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sound/audio_fixture.h"
#include "sound/dsound_sound_system.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(RandomRanges, AreParsedLeniently) {
    using Range = RandomRange;
    EXPECT_THAT(ParseRandomRanges("0.4 / 0.7, 1"), ElementsAre(Range{0.4F, 0.7F}, Range{1, 1}));
    EXPECT_THAT(ParseRandomRanges("1/2/3,, -5/, //, x"),
                ElementsAre(Range{1, 1}, Range{-5, -5}, Range{0, 0}));
}

TEST(RandomRanges, EachRangeIsEquallyLikely) {
    EXPECT_EQ(RandomIn({}), 0);
    int ones = 0;
    double sumOfOthers = 0;
    for (int i = 0; i < 4000; ++i) {
        const float value = RandomIn({{1, 1}, {10, 20}});
        ASSERT_TRUE(value == 1 || (value >= 10 && value < 20)) << value;
        ones += value == 1;
        sumOfOthers += value == 1 ? 0 : value;
    }
    EXPECT_NEAR(ones, 2000, 200);
    EXPECT_NEAR(sumOfOthers / (4000 - ones), 15, 0.8);
}

class AmbientSoundsTest : public AudioTest {
protected:
    void Open(const std::string& ini) {
        folder.Write("environmental/set.ini", ini);
        ambients = AmbientsHolder::CreateAmbientSounds("set", sounds);
    }

    /// Runs so many updates, and returns those at which a sound began after silence.
    std::vector<int> Run(int updates) {
        std::vector<int> starts;
        bool wasSilent = true;
        for (int i = 0; i < updates; ++i) {
            sounds.Update(0.01F);
            ambients->Update(0.01F);
            const bool silent = test::Peak(mixer.RenderSeconds(0.01)) == 0;
            if (wasSilent && !silent) starts.push_back(i);
            wasSilent = silent;
        }
        return starts;
    }

    static auto About(int update) { return testing::AllOf(testing::Ge(update), testing::Le(update + 3)); }

    Lark::DSoundManager manager{&mixer, ""};
    DSoundSoundSystem sounds{&manager, nullptr};
    std::unique_ptr<AmbientSounds> ambients;
};

TEST_F(AmbientSoundsTest, SoundsKeepTheirDelaysAndPauses) {
    folder.Write("ambients/owl.ogg", test::OggFile({}));
    Open("[owl]\r\nvolume=1\r\ndelay = 2\r\npause=3\r\nloop=0\r\n");
    EXPECT_THAT(Run(900), ElementsAre(About(200), About(500), About(800)));
    Open("[owl]\nvolume=1\n");
    EXPECT_THAT(Run(1600), ElementsAre(0, About(1500)));
    Open("[owl]\n");
    EXPECT_THAT(Run(10), IsEmpty());
}

TEST_F(AmbientSoundsTest, ALoopFadesInAtOnceAndEndsWithItsSet) {
    folder.Write("ambients/wind.wav", test::WaveFile({.hertz = 300}));
    folder.Write("ambients/rain.wav", test::WaveFile({.hertz = 500}));
    Open("[wind]\nloop=1\nvolume=0.5\nfade=2\ndelay=60\n[rain]\nloop=1\nvolume=1\npan=6\n[missing]\n");
    Run(41);
    EXPECT_NEAR(Hear(300), Lowered(1682), 20);
    EXPECT_NEAR(Hear(500), Lowered(600), 20);
    Run(300);
    EXPECT_NEAR(Hear(300), Lowered(605), 20);
    ambients.reset();
    EXPECT_EQ(test::Peak(Listen()), 0);
}

TEST_F(AmbientSoundsTest, ASetLoadedInTheBackgroundPlaysOnceLoadedAndMayGoBefore) {
    folder.Write("ambients/wind.wav", test::WaveFile({.hertz = 300}));
    folder.Write("environmental/set.ini", "[wind]\nloop=1\nvolume=1\n");
    // Gone while it may still be loading.
    AmbientsHolder::CreateAmbientSounds("set", sounds, AmbientSounds::Loading::InBackground).reset();
    EXPECT_EQ(test::Peak(Listen()), 0);

    ambients = AmbientsHolder::CreateAmbientSounds("set", sounds, AmbientSounds::Loading::InBackground);
    for (int update = 0; update < 1000 && !sounds.IsPlaying("ambients/wind"); ++update) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Run(1);
    }
    EXPECT_TRUE(sounds.IsPlaying("ambients/wind"));
    ambients.reset();
    EXPECT_EQ(test::Peak(Listen()), 0);
}

TEST_F(AmbientSoundsTest, MissingAndOverlongSetsAreEmpty) {
    EXPECT_EQ(AmbientsHolder::CreateAmbientSounds("", sounds), nullptr);
    EXPECT_NE(AmbientsHolder::CreateAmbientSounds("missing", sounds), nullptr);

    folder.Write("ambients/owl.wav", test::WaveFile({}));
    testing::internal::CaptureStdout();
    Open("[owl]\nvolume=1\n[" + std::string(1020, 'x') + "]\n");
    EXPECT_FALSE(sounds.IsLoaded("ambients/owl"));
    Open("[owl]\nvolume=1." + std::string(1020, '0') + "\n");
    EXPECT_THAT(Run(10), IsEmpty());
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::ContainsRegex("load sections.*load param string"));
}

}  // namespace
