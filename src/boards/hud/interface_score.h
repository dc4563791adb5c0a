// The score of the minigames, with the texts and bursts that go off when points are earned.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boards/heads_up.h"
#include "graphic/particles/particle_lists.h"
#include "graphic/text_graphic.h"
#include "services/game_look.h"

class SimpleXml;

class InterfaceScore : public ScorePanel {
public:
    /// The `score` element of the board's file says where the number stands.
    explicit InterfaceScore(const std::string& configPath);

    void AddScore(int points, Lark::PointF earnedAt);
    void SetScoreText();
    void PulseScore();
    void FinishAnimations();
    [[nodiscard]] bool IsScoreAtRest() const { return scoreText.AreEffectorsDone(); }
    /// The "+300" texts that are still rising from where their points were earned.
    [[nodiscard]] size_t CountRisingTexts() const { return floatingTexts.size(); }

    void Update(float seconds);
    /// The number and its bursts.
    void Draw(Lark::Graphics* g);
    void DrawFlyingEffects(Lark::Graphics* g) override;

    int score;  ///< Starts at the player's.

private:
    InterfaceScore(const SimpleXml& look, const SimpleXml& config);

    graphic::ScaledImageText scoreText;
    FontStyle inGameStyle;
    ParticlesAutoStopWrapper inGameBurst;
    ParticlesAutoStopWrapper scoreBurst;
    std::vector<std::unique_ptr<graphic::Graphic>> floatingTexts;
    TParticlesWrapperVector inGameBursts;
    TParticlesWrapperVector scoreBursts;
};

/// Swells or shrinks a graphic, quickly at first.
void AddScalePulse(graphic::Graphic& target, graphic::TimeWindow window, float from, float to);
/// Lets a graphic rise from there and fade, within two seconds.
void FloatAway(graphic::Graphic& target, Lark::PointF from);
/// All that a graphic covers on its way up, from where it stands when it begins to float away.
[[nodiscard]] Lark::Rect FloatAwayReach(const Lark::Rect& start);
/// From "path" and "autostop".
ParticlesAutoStopWrapper CreateAutoStopParticles(const SimpleXmlNode& node);
