#include "minigames/puzzles/torches/qv_fakel_puzzle.h"

#include <iterator>
#include <utility>
#include <vector>

#include "base/diag/warning.h"
#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "ispy/level.h"

namespace {

/// A flame is this old when it is first seen.
constexpr float kKindlingSeconds = 3;
constexpr float kLitSoundGap = 0.02f;
/// So many deals find a start that lights fewer than half the stones on any field that has one.
constexpr int kDeals = 100;

/// The particles are the puzzle, so they are drawn even for a player who wants no eye candy.
ParticlesWrapper& AddEssential(TParticlesWrapperVector& list, const ParticlesWrapper& prototype,
                               Lark::Point position) {
    ParticlesWrapper& added = list.AddBurst(prototype, ToPointF(position));
    added.system.mandatory = true;
    return added;
}

}  // namespace

void QvFakelPuzzle::ReadConfig(const SimpleXml& meta, const SimpleXml& /*panelDocument*/) {
    const SimpleXmlNode root = meta.GetRoot("Fakels");
    const ParticlesWrapper light(root.GetChild("Particles").GetString("path"));
    std::vector<Lark::Point> stones;
    for (const SimpleXmlNode& stone : root.Children("Stone")) {
        AddEssential(stoneLights, light, stones.emplace_back(ReadXmlPoint(stone)));
    }
    std::vector<TorchField::Position> positions;
    for (const SimpleXmlNode& position : root.Children("Position")) {
        positions.push_back({ReadXmlPoint(position), position.GetInt("id")});
    }

    field = TorchField(std::move(positions), stones);
    for (const SimpleXmlNode& kind : root.Children("Fakel")) {
        if (!AddTorches(kind)) Lark::WarnAboutFile(meta.GetPath(), "there are fewer positions than torches");
    }
    // A start that lights many stones gives away how far the flames reach, or wins before the player has
    // moved.
    const auto showsTooMuch = [&] {
        return !field.GetStones().empty() && 2 * field.CountLitStones() >= std::ssize(field.GetStones());
    };
    for (int deal = 0; deal < kDeals && showsTooMuch(); ++deal) field.Deal();
    ShowField();
}

bool QvFakelPuzzle::AddTorches(const SimpleXmlNode& node) {
    const ParticlesWrapper flame(node.GetString("path"));
    for (int left = node.GetInt("count"); left > 0; --left) {
        if (!field.AddTorch(node.GetFloat("range"), node.GetInt("id"))) return false;
        AddEssential(flames, flame, {}).Update(kKindlingSeconds);
    }
    return true;
}

void QvFakelPuzzle::ShowField() {
    for (size_t torch = 0; torch < flames.size(); ++torch) {
        flames[torch]->MoveTo(ToPointF(field.GetTorches()[torch].GetFlamePosition()));
    }
    for (size_t stone = 0; stone < stoneLights.size(); ++stone) {
        if (field.GetStones()[stone].IsLit()) {
            stoneLights[stone]->Start();
        } else {
            stoneLights[stone]->Stop();
        }
    }
    if (field.TakeLightChange() && sinceLitSound > kLitSoundGap) {
        game.PlaySound("torch_lit");
        sinceLitSound = 0;
    }
}

void QvFakelPuzzle::OnMouseDown(int atX, int atY, int clicks) {
    field.Grab({atX, atY});
    ShowField();
    QvMinigameBoard::OnMouseDown(atX, atY, clicks);
}

void QvFakelPuzzle::OnMouseDrag(int atX, int atY) {
    field.DragTo({atX, atY});
    ShowField();
}

void QvFakelPuzzle::OnMouseUp(int atX, int atY, int clicks) {
    if (field.Drop({atX, atY})) game.PlaySound("torch_swap");
    ShowField();
    QvMinigameBoard::OnMouseUp(atX, atY, clicks);
}

void QvFakelPuzzle::OnHintButton(const std::string& /*kind*/) {
    if (hintFlight.IsBusy()) return;
    if (const auto pair = field.FindHint()) ShowPairHint(ToPointF(pair->first), ToPointF(pair->second));
}

void QvFakelPuzzle::UpdateGame(float seconds) {
    sinceLitSound += seconds;
    sceneLevel->Update(seconds);
    field.Update(seconds);
    ShowField();
    flames.UpdateAll(seconds);
    stoneLights.UpdateAll(seconds);
    UpdatePairHint(seconds);
    if (field.IsSolved()) goalReached = true;
}

void QvFakelPuzzle::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
    flames.DrawAll(g);
    stoneLights.DrawAll(g);
}
