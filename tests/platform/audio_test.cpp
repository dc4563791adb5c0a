#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/decoders.h"
#include "platform/audio/voice.h"
#include "support/audio.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

std::unique_ptr<AudioStream> Mono(const std::vector<int>& values, uint32_t rate = Mixer::kRate) {
    std::string pcm;
    for (const int value : values) pcm += test::LittleEndian(value, 2);
    return OpenSampleStream(std::make_shared<Sample>(Sample{{1, 16, rate}, {pcm.begin(), pcm.end()}}));
}

/// While it lives, the process can map only a gigabyte more than it has. Not under the sanitizers, whose
/// runtime needs the whole address space.
class AddressSpaceLimit {
public:
    AddressSpaceLimit() {
#ifndef LARK_SANITIZED
        getrlimit(RLIMIT_AS, &saved);
        size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlimit tight{pages * sysconf(_SC_PAGESIZE) + (size_t{1} << 30), saved.rlim_max};
        setrlimit(RLIMIT_AS, &tight);
#endif
    }
    ~AddressSpaceLimit() {
        setrlimit(RLIMIT_AS, &saved);
    }

private:
    rlimit saved{RLIM_INFINITY, RLIM_INFINITY};
};

std::vector<int> RenderLeft(Mixer& mixer, size_t count) {
    std::vector<StereoFrame> frames(count);
    mixer.Render(frames);
    std::vector<int> left;
    left.reserve(count);
    for (const StereoFrame& frame : frames) left.push_back(frame.left);
    return left;
}

TEST(Voice, PlaysEveryFrameOnceThenStandsAtItsBeginning) {
    Mixer mixer;
    std::vector<int> ramp;
    for (int i = 1; i <= 2000; ++i) ramp.push_back(i);
    Voice voice(mixer, Mono(ramp));

    voice.Play();
    EXPECT_EQ(RenderLeft(mixer, ramp.size()), ramp);
    EXPECT_EQ(voice.GetState(), Voice::State::Stopped);
    EXPECT_THAT(RenderLeft(mixer, 2), ElementsAre(0, 0));

    voice.Play();
    EXPECT_THAT(RenderLeft(mixer, 2), ElementsAre(1, 2));
    voice.Pause();
    EXPECT_THAT(RenderLeft(mixer, 1), ElementsAre(0));
    voice.Play();
    EXPECT_THAT(RenderLeft(mixer, 1), ElementsAre(3));
}

TEST(Voice, InterpolatesAcrossTheSeamOfALoop) {
    Mixer mixer;
    Voice voice(mixer, Mono({100, 200, 400}, Mixer::kRate / 2));
    voice.SetLooping(true);
    voice.Play();
    EXPECT_THAT(RenderLeft(mixer, 8), ElementsAre(100, 150, 200, 300, 400, 250, 100, 150));

    voice.Seek(0);
    voice.SetRate(Mixer::kRate * 4);
    EXPECT_THAT(RenderLeft(mixer, 4), ElementsAre(100, 200, 400, 100));
}

TEST(Voice, WidensUnsignedStereoBytes) {
    Mixer mixer;
    Voice voice(mixer,
                OpenSampleStream(std::make_shared<Sample>(Sample{{2, 8, Mixer::kRate}, {0, 129, 77}})));
    voice.Play();
    std::vector<StereoFrame> frames(2);
    mixer.Render(frames);
    EXPECT_THAT(frames, ElementsAre(StereoFrame{-32768, 256}, StereoFrame{0, 0}));
}

TEST(Mixer, AppliesTheMasterGainBeforeItClips) {
    Mixer mixer;
    Voice first(mixer, Mono({30000, -30000, 30000}));
    Voice second(mixer, Mono({30000, -30000, 30000}));
    first.Play();
    second.Play();
    EXPECT_THAT(RenderLeft(mixer, 2), ElementsAre(32767, -32768));
    mixer.SetMasterGain(0.25);
    EXPECT_THAT(RenderLeft(mixer, 1), ElementsAre(15000));
}

TEST(Decoders, SurviveDamagedFilesEvenWhenLooping) {
    const std::pair<decltype(&OpenOggStream), std::string> formats[] = {
        {OpenWaveStream, test::WaveFile({})},
        {OpenOggStream, test::OggFile({})},
        {OpenMp3Stream, test::Mp3File({})},
        {OpenModuleStream, test::ModuleFile()}};
    std::mt19937 random(1);
    for (const auto& [open, file] : formats) {
        EXPECT_NE(open(file), nullptr);
        EXPECT_EQ(open({}), nullptr);
        EXPECT_EQ(open("This is no sound at all."), nullptr);
        for (int round = 0; round < 60; ++round) {
            std::string damaged = round % 2 ? file : file.substr(0, 1 + random() % file.size());
            damaged[random() % std::min<size_t>(damaged.size(), 64 << round % 10)] =
                static_cast<char>(random());
            if (auto stream = open(damaged)) {
                Mixer mixer;
                Voice voice(mixer, std::move(stream));
                voice.SetLooping(true);
                voice.Play();
                mixer.RenderSeconds(0.6);
            }
        }
    }
}

TEST(Decoders, ReserveNoMoreForAWaveThanItsFileHolds) {
    const test::Tone tone{.seconds = 0.01};
    const std::string pcm = test::Pcm(tone);
    // Cut short, the file still claims four gigabytes of sound. The loader takes it without its header too.
    const std::string chunks =
        test::FormatChunk(1, tone.rate, 16) + "data" + test::LittleEndian(0xFFFFFF00, 4) + pcm;
    for (const std::string& file : {test::RiffWave(chunks), "WAVE" + chunks}) {
        std::unique_ptr<AudioStream> stream;
        {
            // Without room for what the file claims, a reader that believes the claim fails.
            const AddressSpaceLimit limit;
            stream = OpenWaveStream(file);
        }
        ASSERT_NE(stream, nullptr) << file.substr(0, 4);
        size_t read = 0;
        std::vector<uint8_t> buffer(65536);
        for (size_t size; (size = stream->Read(buffer)) > 0;) read += size;
        EXPECT_EQ(read, pcm.size()) << file.substr(0, 4);
    }
}

TEST(AudioDevice, PlaysItsVoicesByItself) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto mixer = OpenAudioDevice();
    ASSERT_NE(mixer, nullptr);
    Voice voice(*mixer, Mono({1, 2, 3}));
    voice.Play();
    for (int wait = 0; wait < 2000 && voice.GetState() == Voice::State::Playing; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(voice.GetState(), Voice::State::Stopped);
}

TEST(AudioDevice, IsNullWhenThereIsNone) {
    setenv("SDL_AUDIODRIVER", "no such driver", 1);
    EXPECT_EQ(OpenAudioDevice(), nullptr);
}

}  // namespace
}  // namespace platform
