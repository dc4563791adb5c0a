// The level type "NormalJigsaw": each piece is turned upright and laid in its place.
#pragma once

#include <string>
#include <vector>

#include "minigames/puzzles/placing_jigsaw/jigsaw_logic.h"
#include "minigames/puzzles/timed_board/timed_board.h"

class NormalJigsawBoard : public TimedBoard {
public:
    NormalJigsawBoard(GameServices& game, const std::string& configPath, const std::string& interfacePath);

    [[nodiscard]] const JigsawLogic& GetLogic() const { return logic; }
    [[nodiscard]] Progress GetProgress() const override { return {logic.CountPlaced(), logic.GetCount()}; }

    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseDrag(int atX, int atY) override { logic.DragPiece({atX, atY}); }
    void OnMouseUp(int atX, int atY, int clicks) override;

private:
    void OnAnyPress() override;
    void OnLeftPress(int atX, int atY, int clicks) override;
    void OnPiecePlaced(const JigsawLogic::Piece& placed);
    [[nodiscard]] std::vector<Lark::Rect> FindHint() const override;

    JigsawLogic logic;
    ParticlesAutoStopWrapper inPlaceParticles;
};
