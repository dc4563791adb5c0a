#include "ispy/effects/idle.h"

#include <algorithm>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "ispy/level.h"
#include "services/time_step.h"

namespace ispy {
namespace {

constexpr float kNone = -1;

/// A time that is not positive means none, and does not stray.
float Varied(float time, float spread) {
    if (time <= 0) return kNone;
    return time + static_cast<float>(Lark::GameRandBelow(20'000) - 10'000) * spread * 0.0001f;
}

}  // namespace

IdleTiming IdleTiming::Read(const SimpleXmlNode& node) {
    const float timeToLive = node.GetFloat("ttl");
    return {.timeout = node.GetFloat("timeout"),
            .timeoutSpread = node.GetFloat("timeoutrand"),
            .timeToLive = timeToLive < kTimeStep ? kNone : timeToLive,
            .timeToLiveSpread = node.GetFloat("ttlrand"),
            .delay = node.GetFloat("delay", kNone)};
}

EffectIdleWrapper::EffectIdleWrapper(std::unique_ptr<Effect> effect, const IdleTiming& timing)
    : EffectIdleWrapper(timing) {
    effects.push_back(std::move(effect));
}

void EffectIdleWrapper::Start() {
    for (const auto& effect : effects) {
        if (Layer* layer = effect->GetTargetLayer()) layer->AddEffect(this);
    }
    lifeLeft = kNone;
}

void EffectIdleWrapper::Update(float seconds) {
    if (running) {
        ContinueRun(seconds);
    } else if (pauseLeft > 0) {
        pauseLeft -= seconds;
    } else {
        BeginRun(seconds);
    }
}

void EffectIdleWrapper::BeginRun(float seconds) {
    for (const auto& effect : effects) effect->Start();
    for (const auto& effect : effects) effect->Update(seconds);
    running = true;
    lifeLeft = Varied(timing.timeToLive, timing.timeToLiveSpread);
}

void EffectIdleWrapper::ContinueRun(float seconds) {
    for (const auto& effect : effects) effect->Update(seconds);
    if (std::ranges::all_of(effects, &Effect::IsFinished)) BeginPause();

    if (timing.timeToLive <= 0) return;
    if (lifeLeft > 0) {
        lifeLeft -= seconds;
    } else {
        for (const auto& effect : effects) effect->Finish();
        BeginPause();
    }
}

void EffectIdleWrapper::BeginPause() {
    pauseLeft = Varied(timing.timeout, timing.timeoutSpread);
    running = false;
    lifeLeft = kNone;
}

void EffectIdleWrapper::Draw(Lark::Graphics* g) {
    for (const auto& effect : effects) effect->Draw(g);
}

void EffectIdleWrapper::Stop() {
    for (const auto& effect : effects) effect->Stop();
    Start();
}

void EffectIdleWrapper::Finish() {
    for (const auto& effect : effects) effect->Finish();
    Start();
}

bool EffectIdleWrapper::RunsWhileHidden() const {
    return std::ranges::any_of(effects, &Effect::RunsWhileHidden);
}

GroupIdleWrapper::GroupIdleWrapper(const SimpleXmlNode& node, Object& owner)
    : EffectIdleWrapper(IdleTiming::Read(node)) {
    LoadEffectList(&owner, node, owner.level->offset, effects);
}

void LoadIdleEffects(Object& owner, const SimpleXmlNode& idle, EffectList& effects) {
    for (const SimpleXmlNode& group : idle.Children("Group")) {
        effects.push_back(std::make_unique<GroupIdleWrapper>(group, owner));
    }

    EffectList singles;
    LoadEffectList(&owner, idle, owner.level->offset, singles);
    const bool repeats =
        idle.HasAttribute("timeout") || idle.HasAttribute("ttl") || idle.HasAttribute("ttlrand");
    for (auto& effect : singles) {
        if (repeats) effect = std::make_unique<EffectIdleWrapper>(std::move(effect), IdleTiming::Read(idle));
        effects.push_back(std::move(effect));
    }
}

}  // namespace ispy
