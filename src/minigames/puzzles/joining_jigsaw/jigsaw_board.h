// The level type "Jigsaw": pieces are turned upright and joined until they are one picture.
#pragma once

#include <string>

#include "minigames/puzzles/joining_jigsaw/pieces.h"
#include "minigames/puzzles/timed_board/timed_board.h"

class JigsawBoard : public TimedBoard {
public:
    JigsawBoard(GameServices& game, const std::string& configPath, const std::string& interfacePath);

    [[nodiscard]] const Pieces& GetPieces() const { return pieces; }
    [[nodiscard]] Progress GetProgress() const override {
        return {pieces.CountJoined(), static_cast<int>(pieces.GetAll().size())};
    }

    void Update() override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseDrag(int atX, int atY) override { pieces.DragPiece({atX, atY}); }
    void OnMouseUp(int atX, int atY, int clicks) override;

private:
    void OnLeftPress(int atX, int atY, int clicks) override;
    void Flash(graphic::Graphic& picture) const;
    /// Flashes a group that has grown and pays for the pieces that joined it.
    void Welcome(const Pieces::Group& group, const graphic::Graphic& where);

    Pieces pieces{config};
    float flashRise;
    float flashFall;
    Lark::Color flashColor;
    int paidFor = 0;  ///< Pieces joined so far.
};
