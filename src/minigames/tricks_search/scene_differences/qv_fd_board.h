// Find the differences, on a scene: each difference is a set of layers, and a click on any of them finds it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/tricks_search/scene_differences/found_animation.h"
#include "minigames/tricks_search/seek/search_board.h"

class QvFDBoard : public SearchBoard {
public:
    using SearchBoard::SearchBoard;

    void DrawBoard(Lark::Graphics* g) override;
    [[nodiscard]] std::string GetFoundCountText() const override;
    [[nodiscard]] std::string GetTotalCountText() const override { return std::to_string(total); }

private:
    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;
    [[nodiscard]] bool IsGoalReached() const override;
    bool FindAt(int atX, int atY) override;
    [[nodiscard]] const ispy::Layer* PickHintLayer() const override;

    std::vector<std::vector<ispy::Layer*>> unfound;  ///< None is empty.
    size_t total = 0;
    AnimationSpec animation;
    std::unique_ptr<ParticlesWrapper> burst;
    std::string foundSound;
    std::vector<FoundAnimation> marks;
};
