// Find the differences against the clock. Three quick misses cost half a minute.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boards/base_board.h"
#include "boards/hud/buttons_bar.h"
#include "boards/hud/interface_items.h"
#include "boards/hud/interface_score.h"
#include "boards/hud/interface_timer.h"
#include "graphic/shaker.h"
#include "minigames/tricks_search/scene_differences/found_animation.h"
#include "minigames/tricks_search/timed_differences/difference_set.h"

class FindDifferenceBoard : public BaseBoard {
public:
    FindDifferenceBoard(GameServices& game, const SimpleXml& config, const std::string& interfacePath);

    [[nodiscard]] const DifferenceSet& GetDifferences() const { return set; }
    [[nodiscard]] const InterfaceTimer& GetTimer() const { return timer; }

    [[nodiscard]] std::string GetGameName() const override { return "FindDiff"; }
    [[nodiscard]] int GetStatValue(int index) const override;
    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    void DrawInterface(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    bool UseHint() override;
    void OnGeneralHintClosed() override;
    void OnFinishEffectDone() override;

private:
    /// The sprite that marks a found difference in one copy. Its last cell stays.
    struct FoundEffect {
        Lark::Rect area;
        float elapsed = 0;
    };

    [[nodiscard]] int GetFrame(const FoundEffect& effect) const;
    void OnDifferenceRemoved(const Lark::Rect& area, Lark::Point clickedAt);
    void PenalizeWrongClick(Lark::Point at);
    void UpdateHelpTopics();
    void DrawDebug(Lark::Graphics* g) const;

    DifferenceSet set;
    ImageHandle interfacePicture;
    AnimationSpec sprite;
    Lark::PointF spriteScale;
    std::vector<FoundEffect> foundEffects;
    InterfaceTimer timer;
    InterfaceItems items;
    InterfaceScore score;
    MinigamesButtons buttons{*this};
    graphic::ImageGraphic twinCursor;
    ParticlesAutoStopWrapper wrongClickParticles{"ps/ispy/wrong.ps", 0.24f};
    TParticlesWrapperVector backgroundParticles;
    ShakerList shakers;
    ImageHandle penaltyPicture;
    std::vector<std::unique_ptr<graphic::Graphic>> flyingPenalties;
    bool debug;

    float lastMissTime = 0;  ///< The seconds that remained then.
    int quickMisses = 0;
    int penalties = 0;
    bool penaltyTopicPending = true;
    bool hintsTopicPending = true;
    int updatesToHintsTopic = 3000;
};
