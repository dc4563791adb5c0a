// The banners that grow in the middle of the screen when a level is won or its time is up.
#pragma once

#include <string>

#include "boards/effects/particle_graphic_holder.h"

class LevelFinishedEffectHandler;
class TimeUpEffectHandler;

/// What a board plays when it is won.
class LevelFinishedEffectBase {
public:
    virtual ~LevelFinishedEffectBase() = default;
    virtual void Start() {}
    virtual void Update(float /*seconds*/) {}
    virtual void Draw(Lark::Graphics* /*g*/) {}
    /// Moves the centre, before the start.
    virtual void SetPosition(Lark::PointF /*center*/) {}
    [[nodiscard]] virtual bool IsRunning() const { return false; }
};

class BannerEffect : public LevelFinishedEffectBase {
public:
    void Start() override;
    void Update(float seconds) override;
    void SetPosition(Lark::PointF center) override { banner.picture->SetPosition(center); }
    [[nodiscard]] bool IsRunning() const override { return state == State::Running; }
    [[nodiscard]] bool IsDone() const { return state == State::Done; }

protected:
    explicit BannerEffect(const std::string& picture);
    /// The banner's effectors have ended.
    virtual void ReportDone() = 0;

    graphic::ParticleGraphicHolder banner;

private:
    enum class State { Idle, Running, Done };
    State state = State::Idle;
};

/// Sparkles, and has faded away after three and a half seconds.
class LevelFinishedEffect : public BannerEffect {
public:
    static constexpr const char* kBanner = "interface/level_finished";

    explicit LevelFinishedEffect(LevelFinishedEffectHandler& handler);
    void Start() override;
    void Draw(Lark::Graphics* g) override;

private:
    void ReportDone() override;

    LevelFinishedEffectHandler& handler;
};

/// Is done after a second, and stays on the screen.
class TimeUpEffect : public BannerEffect {
public:
    explicit TimeUpEffect(TimeUpEffectHandler& handler);
    void Draw(Lark::Graphics* g) override;

private:
    void ReportDone() override;

    TimeUpEffectHandler& handler;
};
