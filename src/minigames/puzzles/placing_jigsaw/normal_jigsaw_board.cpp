#include "minigames/puzzles/placing_jigsaw/normal_jigsaw_board.h"

#include "boards/general_hint.h"

NormalJigsawBoard::NormalJigsawBoard(GameServices& game, const std::string& configPath,
                                     const std::string& interfacePath)
    : TimedBoard(game, configPath, interfacePath),
      logic(config.GetRoot("Jigsaw")),
      inPlaceParticles(CreateAutoStopParticles(config.GetRoot("InPlaceParticles"))) {
    inPlaceParticles.Stop();
    CreateMinigameHint("hint");
}

void NormalJigsawBoard::Update() {
    BaseBoard::Update();
    if (IsGameplayActive()) {
        timer.Tick();
        score.Update(kTimeStep);
        tableShadow->UpdateEffectors(kTimeStep);
        inPlaceParticles.Update(kTimeStep);
    }
    if (logic.IsComplete()) OnSolved();
}

void NormalJigsawBoard::DrawBoard(Lark::Graphics* g) {
    DrawBackdrop(g, backgroundPicture);
    logic.Draw(g);
    DrawTableShadow(g);
    inPlaceParticles.Draw(g);
}

void NormalJigsawBoard::OnAnyPress() {
    GetGeneralHint().Hide();
}

void NormalJigsawBoard::OnLeftPress(int atX, int atY, int clicks) {
    if (clicks == 1) {
        logic.TakePiece({atX, atY});
    } else if (const JigsawLogic::Piece* placed = logic.TurnPiece({atX, atY})) {
        OnPiecePlaced(*placed);
    }
}

void NormalJigsawBoard::OnMouseUp(int atX, int atY, int /*clicks*/) {
    if (const JigsawLogic::Piece* placed = logic.ReleasePiece({atX, atY})) OnPiecePlaced(*placed);
}

void NormalJigsawBoard::OnPiecePlaced(const JigsawLogic::Piece& placed) {
    const Lark::PointF center = placed.picture.GetCenterWithOffset();
    Reward(center);
    inPlaceParticles.SetPosition(center);
    inPlaceParticles.Restart();
}

std::vector<Lark::Rect> NormalJigsawBoard::FindHint() const {
    const JigsawLogic::Piece* piece = logic.RandomLoosePiece();
    if (!piece) return {};
    return {piece->picture.GetScreenRect(), piece->GetEndRect()};
}
