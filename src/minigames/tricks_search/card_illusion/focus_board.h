// The card illusion: a scroll shows six cards and then five. The one that the player chose is gone, because
// all of them are.
#pragma once

#include <vector>

#include "graphic/animation.h"
#include "graphic/shaker.h"
#include "minigames/tricks_search/trick_base/seer_board.h"

class FocusBoard : public SpokenTrickBoard {
public:
    FocusBoard(GameServices& game, const SimpleXml& config);

    /// The numbers of the cards that lie on the scroll now.
    [[nodiscard]] std::vector<int> GetSpread() const;

    void StartGameplay() override { ShowNextStep(); }
    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OpenMenu() override;
    /// Plays the second dialog again when it asks where to go next, and else the story's closing words.
    void AfterFocusRestartDialogClosed() override;

private:
    enum class Stage { Greeting, FirstSpread, Hiding, SecondSpread, Over };

    [[nodiscard]] bool IsScrollAtRest() const { return !scroll.current || scroll.current->IsOver(); }
    void ShowNextStep();
    void AdvanceStage();
    void Conjure(const char* sequence);

    ImageHandle seerPicture;
    std::vector<ImageHandle> cards;
    Animation scroll;
    TParticlesWrapperVector frontParticles;
    ParticlesAutoStopWrapper sparkles;
    ShakerList shakers;
    Stage stage = Stage::Greeting;
    int row = 0;
    int dialogIndex = 0;
};
