// The level type "TextFall": words come and go, and those on the list must be clicked among the decoys.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hidden_object_boards/earlier/named_picture_set.h"
#include "minigames/puzzles/text_fall/visualizer.h"
#include "minigames/puzzles/timed_board/timed_board.h"

namespace textfall {

class TextFallBoard : public TimedBoard {
public:
    TextFallBoard(GameServices& game, const std::string& configPath, const std::string& interfacePath);

    [[nodiscard]] const Visualizer& GetVisualizer() const { return visualizer; }
    [[nodiscard]] const TextFallNames& GetNames() const { return names; }
    /// The warnings that a run of misses raised, as they float away.
    [[nodiscard]] const std::vector<std::unique_ptr<graphic::Graphic>>& GetWarnings() const {
        return penaltyPictures;
    }
    [[nodiscard]] Progress GetProgress() const override {
        return {words.GetTotal() - words.GetCount(), words.GetTotal()};
    }

    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnTutorialFinished() override { names.RevealAll(); }
    void OnFinishEffectDone() override;

private:
    void OnLeftPress(int atX, int atY, int clicks) override;
    [[nodiscard]] std::vector<Lark::Rect> FindHint() const override;
    void DrawFindList(Lark::Graphics* g) override { names.Draw(g); }

    void UpdatePlay();
    void OnWordFound(Visual& visual);
    void CountMiss(Lark::Point place);
    void ShowWarning(Lark::Point miss);
    void ForgetFinishedWarnings();

    Words words{config};
    Visualizer visualizer{words, config};
    TextFallNames names;
    NamedPictureSet pictures;
    TParticlesWrapperVector backgroundParticles;
    ImageHandle penaltyImage;
    std::vector<std::unique_ptr<graphic::Graphic>> penaltyPictures;
    std::vector<Lark::Rect> warningReaches;  ///< What each of them covers on its way.
    int missCount = 0;
    float remainingAtLastMiss = 0;
};

}  // namespace textfall
