#include "minigames/puzzles/stone_swap/qv_swap_board.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "graphic/effectors.h"
#include "ispy/effects/layer_fade.h"
#include "ispy/level.h"
#include "minigames/puzzles/named_layer.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr graphic::TimeWindow kMove{0, 1};
constexpr graphic::TimeWindow kSettleFade{0, 0.5f};
constexpr float kGlowSeconds = 2;
constexpr float kFlashSeconds = 0.5f;
constexpr float kHumFadeSeconds = 0.5f;
constexpr int kStoneSounds = 6;
/// While the stones glow by themselves they stand faded, as a control that takes no press does.
constexpr int kWaitingStoneAlpha = 96;
constexpr const char* kOrderTopic = "fire_all_stones";

}  // namespace

// ---- Loading

void QvSwapBoard::ReadConfig(const SimpleXml& meta, const SimpleXml& /*panelDocument*/) {
    LoadCells(meta);
    LoadStones(meta);
    blocks.Shuffle();
    for (size_t cell = 0; cell < cells.size(); ++cell)
        cells[cell].layer->picture->SetPosition(blocks[cell].position);
    CheckCellsInPlace();
}

void QvSwapBoard::LoadCells(const SimpleXml& meta) {
    selectionPrototype = ParticlesWrapper(meta.GetRoot("Swap").GetString("select"));
    for (const SimpleXmlNode& node : meta.GetRoot("Swap").Children("Cell")) {
        const Cell cell{FindNamedLayer(*sceneLevel, node, "layer"),
                        FindNamedLayer(*sceneLevel, node, "inplace")};
        if (!cell.layer || !cell.inPlace) continue;
        cell.inPlace->visible = false;
        cells.push_back(cell);
        blocks.Add(cell.layer->GetPosition());
    }
}

void QvSwapBoard::LoadStones(const SimpleXml& meta) {
    for (const SimpleXmlNode& node : meta.GetRoot("ClickOrder").Children("Button")) {
        ispy::Layer* layer = FindNamedLayer(*sceneLevel, node, "layer");
        if (!layer) continue;
        stones.push_back({layer, node.GetInt("order")});
        stoneLights.emplace_back(std::make_unique<ParticlesWrapper>(node.GetString("particles")))
            ->CenterOnScreen();
    }
    ShowStones(false);
    DarkenStones();
}

// ---- The blocks

void QvSwapBoard::ClickCell(size_t cell) {
    if (!selected) {
        selected = cell;
        ParticlesWrapper& mark = *selectionParticles.emplace_back(selectionPrototype.Clone());
        mark.MoveTo(blocks[cell].position);
        // Nothing else shows the selection, so it is drawn even for a player who wants no eye candy.
        mark.system.mandatory = true;
        return;
    }
    const size_t other = *std::exchange(selected, {});
    selectionParticles.StopAll();
    if (other == cell) return;
    game.PlaySound("block_swap");
    blocks.Swap(cell, other);
    StartMove(other, blocks[cell].position);
    StartMove(cell, blocks[other].position);
}

void QvSwapBoard::StartMove(size_t cell, Lark::PointF from) {
    cells[cell].moving = true;
    cells[cell].layer->visible = false;
    cells[cell].layer->picture->Add<graphic::MoveEffector>(kMove, from, blocks[cell].position,
                                                           graphic::Eased<graphic::modifiers::FullArc>());
}

void QvSwapBoard::UpdateMoves(float seconds) {
    for (Cell& cell : cells) {
        if (!cell.moving) continue;
        cell.layer->Update(seconds);
        cell.moving = !cell.layer->picture->AreEffectorsDone();
        cell.layer->visible = !cell.moving;
    }
    if (CheckCellsInPlace()) game.PlaySound("block_inplace");
    if (blocks.AreAllSettled()) EnterStage(Stage::Assembled);
}

bool QvSwapBoard::CheckCellsInPlace() {
    bool arrived = false;
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        if (cells[cell].moving || !blocks.Settle(cell)) continue;
        ispy::FadeLayer(*cells[cell].inPlace, true, kSettleFade);
        ispy::FadeLayer(*cells[cell].layer, false, kSettleFade);
        arrived = true;
    }
    return arrived;
}

// ---- The stones

void QvSwapBoard::ClickStone(size_t stone) {
    ParticlesWrapper& light = *stoneLights[stone];
    light.Restart();
    switch (clickOrder.Press(stones[stone].order)) {
        case ClickOrder::Verdict::Right:
            refusal.Hide();
            if (clickOrder.GetCount() <= kStoneSounds) {
                game.PlaySound("block_lit" + std::to_string(clickOrder.GetCount()));
            }
            // At once, so that a click that follows within the same frame finds the order complete.
            if (clickOrder.GetCount() == std::ssize(stones)) EnterStage(Stage::Lit);
            break;
        case ClickOrder::Verdict::WrongAtStart:
            light.Update(kFlashSeconds);
            light.Stop();
            refusal.Show(Lark::ToPoint(stones[stone].layer->GetPosition()));
            break;
        case ClickOrder::Verdict::WrongMidway:
            DarkenStones();
            refusal.Show(Lark::ToPoint(stones[stone].layer->GetPosition()));
            break;
    }
}

void QvSwapBoard::ShowStones(bool show) {
    for (const Stone& stone : stones) stone.layer->visible = show;
}

void QvSwapBoard::FadeStones(bool faded) {
    for (const Stone& stone : stones) stone.layer->picture->SetAlpha(faded ? kWaitingStoneAlpha : 255);
}

void QvSwapBoard::DarkenStones() {
    for (const auto& light : stoneLights) light->Extinguish();
}

void QvSwapBoard::UpdateGlow(float seconds) {
    if ((glowLeft -= seconds) >= 0) return;
    stoneLights.StopAll();
    if (std::ranges::all_of(stoneLights, &ParticlesWrapper::IsFinished)) {
        EnterStage(stage == Stage::Assembled ? Stage::Ordering : Stage::Final);
    }
}

void QvSwapBoard::ShowWhetherStonesTakePresses() {
    const bool glowing = stage == Stage::Assembled || stage == Stage::Lit;
    const ispy::Layer* under =
        widgetManager ? sceneLevel->LayerAt(widgetManager->lastMouseX, widgetManager->lastMouseY) : nullptr;
    const bool refused =
        glowing && IsGameplayActive() && std::ranges::find(stones, under, &Stone::layer) != stones.end();
    if (refused == std::exchange(pointerRefused, refused)) return;
    game.SetCursorKind(refused ? Lark::CursorKind::Forbidden : Lark::CursorKind::Arrow);
}

// ---- The stages

void QvSwapBoard::EnterStage(Stage next) {
    stage = next;
    glowLeft = kGlowSeconds;
    if (stage == Stage::Assembled) {
        game.PlaySound("block_assembled");
        hum.emplace(game.GetSoundSystem(), "block_light_loop");
        ShowStones(true);
        FadeStones(true);
        for (const auto& light : stoneLights) light->Restart();
        // The tip is read while presses do not count yet: a click that closes it is no press, and once the
        // stones take presses a press on the stone it points at would close it and count for nothing.
        ShowTutorial(kOrderTopic, false);
        glowEndsWithTip = IsStoryOrTutorialShowing();
    } else if (stage == Stage::Ordering) {
        // The stones take presses now: a cross from the glow would say that they do not.
        refusal.Hide();
        FadeStones(false);
        hum->FadeOut(kHumFadeSeconds);
    } else if (stage == Stage::Final) {
        game.PlaySound("block_final");
        ShowStones(false);
        if (ispy::Object* finisher = sceneLevel->FindObject("Finisher")) finisher->OnClick();
    }
}

void QvSwapBoard::UpdateGame(float seconds) {
    sceneLevel->Update(seconds);
    ShowWhetherStonesTakePresses();
    if (!IsGameplayActive()) return;
    // The glow has stood behind the tip while it was read: once it closes, the stones look ready and are,
    // so a player who presses at once does not lose the press to a glow that runs on.
    if (stage == Stage::Assembled && std::exchange(glowEndsWithTip, false)) {
        DarkenStones();
        EnterStage(Stage::Ordering);
    }
    selectionParticles.UpdateAll(seconds);
    selectionParticles.RemoveFinished();
    stoneLights.UpdateAll(seconds);
    refusal.Update(seconds);
    UpdatePairHint(seconds);
    switch (stage) {
        case Stage::Swapping: UpdateMoves(seconds); break;
        case Stage::Assembled:
        case Stage::Lit: UpdateGlow(seconds); break;
        case Stage::Ordering: break;
        case Stage::Final:
            if (sceneLevel->flags.Evaluate("finished")) goalReached = true;
            break;
    }
}

void QvSwapBoard::OnMouseDown(int atX, int atY, int /*clicks*/) {
    const ispy::Layer* layer = sceneLevel->LayerAt(atX, atY);
    if (stage == Stage::Swapping) {
        const size_t cell = std::ranges::find(cells, layer, &Cell::layer) - cells.begin();
        if (cell < cells.size() && !blocks[cell].settled) ClickCell(cell);
        return;
    }
    const size_t stone = std::ranges::find(stones, layer, &Stone::layer) - stones.begin();
    if (stone >= stones.size()) return;
    if (stage == Stage::Ordering) {
        ClickStone(stone);
    } else if (stage == Stage::Assembled) {
        // The press does not count, and a player who presses at once would not see the pointer say so.
        refusal.Show(Lark::ToPoint(stones[stone].layer->GetPosition()));
    }
}

void QvSwapBoard::OnHintButton(const std::string& /*kind*/) {
    if (stage == Stage::Ordering) ShowTutorial(kOrderTopic, false);
    if (stage != Stage::Swapping) return;
    if (const auto pair = blocks.FindHint()) ShowPairHint(pair->first, pair->second);
}

bool QvSwapBoard::HandleDebugKey(int key) {
    if (key != 'F') return ScenePuzzleBoard::HandleDebugKey(key);
    for (const Cell& cell : cells) {
        cell.inPlace->visible = true;
        cell.layer->visible = false;
    }
    EnterStage(Stage::Final);
    return true;
}

// ---- Drawing

void QvSwapBoard::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
    if (stage == Stage::Swapping) {
        for (const Cell& cell : cells) {
            if (cell.moving) cell.layer->Draw(g);
        }
        selectionParticles.DrawAll(g);
    } else if (stage != Stage::Final) {
        stoneLights.DrawAll(g);
        refusal.Draw(g);
    }
}

void QvSwapBoard::DrawOnTop(Lark::Graphics* g) {
    if (stage == Stage::Swapping) hintFlight.Draw(g);
}
