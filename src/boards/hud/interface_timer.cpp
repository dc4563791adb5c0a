#include "boards/hud/interface_timer.h"

#include <array>
#include <utility>

#include "base/text.h"
#include "graphic/effectors.h"
#include "services/game_services.h"
#include "services/player_profile.h"
#include "services/time_step.h"
#include "sound/abstract_sound_system.h"

namespace {

constexpr float kLowTime = 30;
constexpr const char* kWarningSound = "low_time";

AbstractSoundSystem& Sounds() {
    return GameServices::Instance().GetSoundSystem();
}

bool IsRelaxed() {
    return GameServices::Instance().GetProfile().relaxed;
}

void Shake(graphic::Graphic& ring) {
    const auto drift = [&ring](float from, float to, int reach, float speed) {
        ring.Add<graphic::FloatEffector>({from, to}, Lark::Rect(-reach, -reach, 2 * reach, 2 * reach), speed);
    };
    ring.ClearEffectors();
    drift(0, 1, 5, 100);
    drift(1, 1.6f, 4, 50);
    drift(1.6f, 2, 3, 25);
}

}  // namespace

InterfaceTimer::DialPicture::DialPicture(const std::string& name) : ImageGraphic("interface/clock/" + name) {
    SetPosition({36, 569});
}

InterfaceTimer::InterfaceTimer(float limit)
    : LevelTimer(limit), timeText(GameServices::Instance().GetFont("fonts/timerFont.txt")) {
    timeText.SetPosition({31, 567});
    // The sounds stay registered: the next level's clock may exist before this one is gone.
    for (const std::string name : {"time_dec", kWarningSound}) {
        if (!Sounds().IsLoaded(name)) Sounds().LoadSound("sounds/" + name + ".ogg", name);
    }
    Sounds().SetLooping(kWarningSound, true);
}

InterfaceTimer::~InterfaceTimer() {
    if (warning) Sounds().Stop(kWarningSound);
}

void InterfaceTimer::Tick() {
    UpdateGraphics(std::array{&circle1, &circle3}, kTimeStep);
    LevelTimer::Tick();
    if (!warning || GetRemaining() <= 0) UpdateLowTimeSound();
}

void InterfaceTimer::AddPenalty(int* counter, float seconds) {
    Sounds().Play("time_dec");
    if (counter) ++*counter;
    light = true;
    elapsed += seconds;
    Shake(circle1);
    Shake(circle3);
}

void InterfaceTimer::UpdateLowTimeSound() {
    const float remaining = GetRemaining();
    const bool audible = !IsPaused() && !IsRelaxed() && remaining < kLowTime && remaining > 0.001f;
    if (!audible && !warning) return;
    Sounds().SetVolume(kWarningSound, audible ? 1 : 0);
    if (!std::exchange(warning, true)) Sounds().Play(kWarningSound);
}

std::string InterfaceTimer::GetText() const {
    const int seconds = Lark::Trunc(GetRemaining());
    return Lark::FormatString("%.2d:%.2d", seconds / 60, seconds % 60);
}

void InterfaceTimer::Draw(Lark::Graphics* g) {
    DrawGraphicList(std::array{&circle3, &circle2, &circle1, light ? &centerLight : &center}, g);
    if (IsRelaxed()) return;
    if (const std::string text = GetText(); text != timeText.GetText()) timeText.SetText(text);
    timeText.Draw(g);
    (light ? arrowLight : arrow).Draw(g);
}
