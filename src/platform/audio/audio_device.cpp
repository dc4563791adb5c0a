#include "platform/audio/audio_device.h"

#include <SDL.h>

namespace platform {
namespace {

/// 23 ms: a click is heard at once, and a busy machine still keeps up.
constexpr Uint16 kDeviceFrames = 1024;

class DeviceMixer final : public Mixer {
public:
    ~DeviceMixer() override {
        if (device != 0) SDL_CloseAudioDevice(device);
        if (audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!audioStarted) return false;

        SDL_AudioSpec wanted{};
        wanted.freq = kRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = kDeviceFrames;
        wanted.callback = Feed;
        wanted.userdata = this;
        device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
        if (device == 0) return false;
        SDL_PauseAudioDevice(device, SDL_FALSE);
        return true;
    }

private:
    static void Feed(void* self, Uint8* bytes, int size) {
        static_cast<DeviceMixer*>(self)->Render(
            {reinterpret_cast<StereoFrame*>(bytes), static_cast<size_t>(size) / sizeof(StereoFrame)});
    }

    bool audioStarted = false;
    SDL_AudioDeviceID device = 0;
};

}  // namespace

std::unique_ptr<Mixer> OpenAudioDevice() {
    auto mixer = std::make_unique<DeviceMixer>();
    if (!mixer->Open()) return nullptr;
    return mixer;
}

}  // namespace platform
