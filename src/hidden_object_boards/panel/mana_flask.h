// The flask whose liquid shows the player's mana.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "graphic/image_canvas.h"
#include "graphic/natural_cubic_spline.h"
#include "graphic/particles/particle_graphic.h"
#include "services/game_services.h"

class QvManaFlask {
public:
    /// From the `Kolba` element.
    explicit QvManaFlask(const SimpleXmlNode& node);

    void TakePenalty();
    /// That many bonuses arrive when a spark would.
    void Credit(float amount);
    /// Does nothing when another has only just set out.
    void StartSpark(Lark::Point from);
    [[nodiscard]] bool HasSparks() const { return !sparks.empty(); }
    /// A flare at the flask, and a trail from `hintButtonPoint` to it.
    void RestartStartHint();

    void Update(float seconds);
    void Draw(Lark::Graphics* g);
    void DrawParticles(Lark::Graphics* g);

    Lark::Point hintButtonPoint;

private:
    struct Part {
        Part(const SimpleXmlNode& flask, const char* element);

        std::unique_ptr<Lark::MemoryImage> picture;  ///< May be null.
        Lark::Point place;                           ///< On the screen.
    };
    struct PendingCredit {
        float dueTime;
        int amount;
    };

    void UpdateStartHint(float seconds);
    [[nodiscard]] float GetManaShare() const { return mana.maximum > 0 ? mana.current / mana.maximum : 0; }
    void UpdateFill(float seconds);
    void ComposeLiquid();

    Mana& mana = GameServices::Instance().mana;
    Part shape;
    Part glass;
    Part screws;
    int emptyY;  ///< The row of the liquid's surface when the flask is empty.
    int fullY;
    float snapThreshold;
    float fillSpeed;
    std::optional<float> fill;  ///< As it is shown, from 0 to 1; empty until the first update.
    ParticlesWrapper bubbles;
    ParticlesWrapper surface;
    ImageCanvas liquid;

    ParticlesAutoStopWrapper startHint;
    ParticlesWrapper startHintTrail;
    float startHintSeconds = 0;

    ParticlesWrapper sparkPrototype;
    std::vector<im::NaturalCubicSpline> sparkPaths;
    float sparkSeconds;
    float sparkInterval;
    std::vector<std::unique_ptr<graphic::ParticleGraphic>> sparks;
    std::optional<float> lastSpark;
    std::deque<PendingCredit> pendingCredits;
    float clock = 0;
};
