#include "minigames/puzzles/joining_jigsaw/jigsaw_board.h"

#include "graphic/effectors.h"
#include "services/xml_values.h"

JigsawBoard::JigsawBoard(GameServices& game, const std::string& configPath, const std::string& interfacePath)
    : TimedBoard(game, configPath, interfacePath),
      flashRise(config.GetRoot("ConnectEffect").GetFloat("time_to")),
      flashFall(config.GetRoot("ConnectEffect").GetFloat("time_from")),
      flashColor(XmlReadColor(config.GetRoot("ConnectEffect"), "color")) {}

void JigsawBoard::Update() {
    BaseBoard::Update();
    if (!IsPlayAllowed()) return;
    timer.Tick();
    score.Update(kTimeStep);
    for (const auto& piece : pieces.GetAll()) piece->picture.UpdateEffectors(kTimeStep);
    if (pieces.IsAssembled()) OnSolved();
}

void JigsawBoard::DrawBoard(Lark::Graphics* g) {
    DrawBackdrop(g, backgroundPicture);
    for (const auto& piece : pieces.GetAll()) piece->picture.Draw(g);
}

void JigsawBoard::OnLeftPress(int atX, int atY, int clicks) {
    if (IsLevelCompleted()) return;
    if (clicks != 2) {
        pieces.TakePiece({atX, atY});
    } else if (Pieces::Piece* piece = pieces.PieceAt({atX, atY})) {
        piece->picture.RotateQuarters(1);
        Welcome(pieces.ConnectInPlace(*piece), piece->picture);
    }
}

void JigsawBoard::OnMouseUp(int atX, int atY, int clicks) {
    Widget::OnMouseUp(atX, atY, clicks);
    if (Lark::ButtonOfClick(clicks) != Lark::MouseButton::Left) return;
    const Pieces::Piece* dropped = pieces.GetHeld();
    const Pieces::Group group = pieces.DropPiece();
    if (dropped) Welcome(group, dropped->picture);
}

void JigsawBoard::Welcome(const Pieces::Group& group, const graphic::Graphic& where) {
    for (Pieces::Piece* piece : group) Flash(piece->picture);
    // Each piece pays once, when it first joins another.
    for (const int joined = pieces.CountJoined(); paidFor < joined; ++paidFor)
        Reward(where.GetCenterWithOffset());
}

void JigsawBoard::Flash(graphic::Graphic& picture) const {
    const auto curve = graphic::Eased<graphic::modifiers::SinExpand>();
    picture.ClearEffectors();
    picture.Add<graphic::ColorizeEffector>({0, flashRise}, Lark::Color::White, flashColor, curve);
    picture.Add<graphic::ColorizeEffector>({flashRise, flashRise + flashFall}, flashColor, Lark::Color::White,
                                           curve);
}
