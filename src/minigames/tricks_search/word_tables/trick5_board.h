// The word tables: the player walks from table to table in thought, and the seer leaves only the right one.
#pragma once

#include "minigames/tricks_search/trick_base/seer_board.h"
#include "minigames/tricks_search/word_tables/trick5_grid.h"

class Trick5Board : public SpotlightTrickBoard {
public:
    Trick5Board(GameServices& game, const SimpleXml& config);

    [[nodiscard]] const Trick5Grid& GetGrid() const { return grid; }
    [[nodiscard]] bool IsOver() const { return state == State::End; }

    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnDialogNext() override;
    void OnDialogYes() override {}
    void OnDialogNo() override {}

private:
    enum class State { Appear, Texts, Hide, SphereGlow, End };

    void ShowNextStep();
    /// Closes the last bubble and asks whether to go on or to see the trick again.
    void OfferRestart();
    void UpdateState();

    Trick5Grid grid;
    State state = State::Appear;
};
