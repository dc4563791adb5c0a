#include "sound/dsound_instance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/audio/voice.h"

namespace Lark {
namespace {

constexpr double kCurveSpan = 2333;
constexpr int kQuietestAudible = -2000;

constexpr double kSemitone = 1.0594630943592953;
constexpr double kLowestRate = 100;
constexpr double kHighestRate = 100000;

}  // namespace

int ToDecibels(double volume) {
    if (!(volume > 0)) return platform::Voice::kSilence;
    const int level = static_cast<int>((std::log10(9 * std::min(volume, 1.0) + 1) - 1) * kCurveSpan);
    return level < kQuietestAudible ? platform::Voice::kSilence : level;
}

DSoundInstance::DSoundInstance(std::unique_ptr<platform::Voice> voice, double sfxVolume)
    : voice(std::move(voice)), sfxVolume(sfxVolume) {
    ApplyVolume();
}

DSoundInstance::~DSoundInstance() = default;

void DSoundInstance::Release() {
    Stop();
    released = true;
}

void DSoundInstance::SetVolume(double volume) {
    this->volume = volume;
    ApplyVolume();
}

void DSoundInstance::SetBaseVolume(double volume) {
    baseVolume = volume;
    ApplyVolume();
}

void DSoundInstance::SetSfxVolume(double volume) {
    sfxVolume = volume;
    ApplyVolume();
}

void DSoundInstance::SetPan(int pan) {
    this->pan = pan;
    ApplyPan();
}

void DSoundInstance::SetBasePan(int pan) {
    basePan = pan;
    ApplyPan();
}

void DSoundInstance::AdjustPitch(double steps) {
    if (!voice || std::isnan(steps)) return;
    const double rate = voice->DefaultRate() * std::pow(kSemitone, steps);
    voice->SetRate(static_cast<uint32_t>(std::clamp(rate, kLowestRate, kHighestRate)));
}

bool DSoundInstance::Play(bool looping, bool autoRelease) {
    Stop();
    this->looping = looping;
    this->autoRelease = autoRelease;
    if (!voice) return false;
    voice->SetLooping(looping);
    voice->Play();
    return true;
}

void DSoundInstance::Stop() {
    Finish();
    autoRelease = false;
}

void DSoundInstance::Finish() {
    if (!voice) return;
    voice->Stop();
    voice->Seek(0);
}

bool DSoundInstance::IsPlaying() const {
    return voice && voice->GetState() == platform::Voice::State::Playing;
}

bool DSoundInstance::IsReleased() {
    if (autoRelease && !IsPlaying()) Release();
    return released;
}

void DSoundInstance::ApplyVolume() {
    if (voice) voice->SetVolume(ToDecibels(volume * baseVolume * sfxVolume));
}

void DSoundInstance::ApplyPan() {
    constexpr int64_t kFull = -platform::Voice::kSilence;
    if (voice) voice->SetPan(static_cast<int>(std::clamp(int64_t{pan} + basePan, -kFull, kFull)));
}

}  // namespace Lark
