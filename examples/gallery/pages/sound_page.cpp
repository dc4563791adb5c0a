// Sound effects and a music track, with the application's volumes.

#include "gallery/pages.h"
#include "shell/app_base.h"
#include "shell/resources/resource_manager.h"
#include "sound/music_interface.h"
#include "ui/widgets/checkbox.h"

namespace gallery {
namespace {

using namespace Lark;

constexpr int kWaltz = 1;
constexpr double kFadeSpeed = 0.01;
constexpr int kSidePan = 2000;

class SoundPage : public Page {
public:
    explicit SoundPage(AppBase& application) : Page(application) {
        AddEffects();
        AddMusic();
        AddVolumes();
    }

    void Draw(Graphics* g) override {
        Page::Draw(g);
        Write(g, FontNamed("body"), kInk, {650, 410}, Percent(app.GetSfxVolume()));
        Write(g, FontNamed("body"), kInk, {650, 464}, Percent(app.GetMusicVolume()));
    }

private:
    static std::string Percent(double volume) { return std::to_string(Trunc(volume * 100 + 0.5)) + " %"; }

    void AddEffects() {
        const int chime = app.resourceManager->RequireSound("chime");
        const int knock = app.resourceManager->RequireSound("knock");
        AddHeading({0, 34}, kWidth, "Effects");
        AddButton({0, 68}, "Chime", [this, chime] { app.PlaySoundId(chime); });
        AddButton({170, 68}, "Knock left", [this, knock] { app.PlaySoundIdWithPan(knock, -kSidePan); });
        AddButton({340, 68}, "Knock right", [this, knock] { app.PlaySoundIdWithPan(knock, kSidePan); });
    }

    void AddMusic() {
        MusicInterface* music = app.musicInterface.get();
        music->LoadTrack(kWaltz, "sounds/waltz.ogg");
        AddHeading({0, 190}, kWidth, "Music");
        AddButton({0, 224}, "Play", [music] { music->PlayTrack(kWaltz, 0, false); });
        AddButton({170, 224}, "Stop", [music] { music->StopTrack(kWaltz); });
        AddButton({340, 224}, "Fade in",
                  [music] { music->FadeInTrack(kWaltz, MusicInterface::kAnyOffset, kFadeSpeed, false); });
        AddButton({510, 224}, "Fade out", [music] { music->FadeOutTrack(kWaltz, true, kFadeSpeed); });
    }

    void AddVolumes() {
        AddHeading({0, 346}, kWidth, "Volumes, kept from one run to the next");
        AddLabel({0, 410}, "Effects");
        AddSlider({110, 387}, 520, app.GetSfxVolume(), [this](double volume) { app.SetSfxVolume(volume); });
        AddLabel({0, 464}, "Music");
        AddSlider({110, 441}, 520, app.GetMusicVolume(),
                  [this](double volume) { app.SetMusicVolume(volume); });
        AddCheckbox({110, 498}, "Mute everything", [this](bool mute) {
            mute ? app.Mute() : app.Unmute();
        }).SetChecked(app.muteCount > app.autoMuteCount, false);
    }
};

}  // namespace

std::unique_ptr<Page> MakeSoundPage(AppBase& app) {
    return std::make_unique<SoundPage>(app);
}

}  // namespace gallery
