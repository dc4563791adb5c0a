// The effects that keep a scene alive by repeating on their own.
#pragma once

#include <memory>

#include "ispy/effects/effect.h"

namespace ispy {

/// In seconds. A spread is how far a time may stray, at random, either way.
struct IdleTiming {
    static IdleTiming Read(const SimpleXmlNode& node);

    float timeout = 0;  ///< The pause between two runs.
    float timeoutSpread = 0;
    float timeToLive = -1;  ///< A run that lasts longer is cut short, unless this is not positive.
    float timeToLiveSpread = 0;
    float delay = -1;  ///< Before the first run.
};

/// Runs an effect again and again. It updates and draws that effect although the layer does so too: scene
/// files are tuned to idle effects that go at twice their pace.
class EffectIdleWrapper : public Effect {
public:
    EffectIdleWrapper(std::unique_ptr<Effect> effect, const IdleTiming& timing);

    /// Joins the layer of each effect; the schedule goes on where it was.
    void Start() override;
    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;
    /// These two end the present run only.
    void Stop() override;
    void Finish() override;
    [[nodiscard]] bool IsFinished() const override { return false; }
    [[nodiscard]] bool RunsWhileHidden() const override;

protected:
    explicit EffectIdleWrapper(const IdleTiming& timing) : timing(timing), pauseLeft(timing.delay) {}

    EffectList effects;

private:
    void BeginRun(float seconds);
    void ContinueRun(float seconds);
    void BeginPause();

    IdleTiming timing;
    bool running = false;
    float pauseLeft;
    float lifeLeft = -1;
};

/// Starts several effects together, and pauses once all of them are finished.
class GroupIdleWrapper : public EffectIdleWrapper {
public:
    /// From a `Group` element.
    GroupIdleWrapper(const SimpleXmlNode& node, Object& owner);
};

/// Appends what an `Idle` element holds: its groups, then its effects, which repeat only if it has a timing.
void LoadIdleEffects(Object& owner, const SimpleXmlNode& idle, EffectList& effects);

}  // namespace ispy
