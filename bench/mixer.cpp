// The share of real time that the mixer needs when every channel is busy and the music is cross-fading.
#include <vector>

#include "figure.h"
#include "platform/audio/mixer.h"
#include "sound/bass_music_interface.h"
#include "sound/dsound_manager.h"
#include "support/audio.h"
#include "support/temp_folder.h"

namespace {

const bench::Figure kMixing("mixing 32 voices and 2 tracks, % of their playing time", bench::AtMost(3), [] {
    test::TempFolder folder;
    folder.Enter();
    folder.Write("effect.wav", test::WaveFile({.amplitude = 500}));
    folder.Write("first.ogg", test::OggFile({.seconds = 5, .rate = 44100}));
    folder.Write("second.mp3", test::Mp3File({.seconds = 5, .rate = 48000}));

    platform::Mixer mixer;
    Lark::DSoundManager effects(&mixer, "");
    effects.LoadSoundWithId(0, "effect");
    for (int channel = 0; channel < Lark::DSoundManager::kChannelCount; ++channel) {
        Lark::SoundInstance* instance = effects.GetSoundInstance(0);
        instance->AdjustPitch(channel * 0.7);
        instance->Play(/*looping=*/true, /*autoRelease=*/false);
    }
    Lark::BassMusicInterface music(mixer);
    music.LoadTrack(1, "first.ogg");
    music.LoadTrack(2, "second.mp3");
    for (const int id : {1, 2}) music.PlayTrack(id, 0, /*noLoop=*/false);

    std::vector<platform::StereoFrame> oneSecond(platform::Mixer::kRate);
    return 100 * bench::Seconds([&] { mixer.Render(oneSecond); });
});

}  // namespace
