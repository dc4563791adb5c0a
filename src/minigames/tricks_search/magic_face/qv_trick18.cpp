#include "minigames/tricks_search/magic_face/qv_trick18.h"

#include <algorithm>
#include <string_view>

#include "base/xml/simple_xml.h"
#include "minigames/tricks_search/trick_base/scene_layers.h"
#include "services/xml_values.h"

namespace {

constexpr char kFaceLayer[] = "tobren_";
/// The rest of the face appears by itself.
constexpr float kEnoughRevealed = 0.95f;

constexpr std::string_view kHelpPrefix = "tutorial:";
constexpr std::string_view kDialogPrefix = "dialog:";

std::string Percent(float share) {
    return std::to_string(static_cast<int>(share * 100));
}

}  // namespace

// ---- Loading

void QvTrick18::ReadConfig(const SimpleXml& levelDocument, const SimpleXml& /*interfaceDocument*/) {
    stageObject.emplace(*sceneLevel);
    for (SimpleXmlNode node = levelDocument.GetRoot("Stage"); node; node.Next()) ReadStage(node);
    SetUpBrush();
    ShowGoalText(levelDocument);

    const SimpleXmlNode recharge = levelDocument.GetRoot("Recharge");
    // Without a time of its own the button keeps the panel's, and its charge.
    if (const float seconds = recharge.GetFloat("skip"); seconds != 0) skipButton->StartRecharge(seconds);
    SetPanelRequest(kSkipButton, !recharge.GetBool("noskip"));
}

void QvTrick18::ReadStage(const SimpleXmlNode& node) {
    Stage& stage = stages.emplace_back();
    ispy::LoadEffectList(&*stageObject, node, sceneLevel->offset, stage.effects);
    stage.minTime = node.GetFloat("min_time");
    stage.maxTime = node.GetFloat("max_time", stage.minTime);
    stage.waitClick = node.GetBool("wait_click");
    if (node.HasAttribute("prompt")) stage.prompt = XmlReadLocalizedText(node, "prompt");
    stage.tutorial = node.GetString("tutorial");

    const std::string file = node.GetString("sound");
    const std::string name = "Trick18_" + std::to_string(stages.size());
    if (!file.empty() && game.GetSoundSystem().LoadSound(file, name)) stage.sound = name;
}

void QvTrick18::SetUpBrush() {
    const ispy::Layer* face = sceneLevel->FindLayer(kFaceLayer);
    auto* picture = face ? dynamic_cast<Lark::MemoryImage*>(face->picture->GetImage()) : nullptr;
    if (!picture) return;
    const auto shape = game.LoadImageForDisplay("./images/level_18a/eraser");
    const auto full = game.LoadImageForDisplay("./images/level_18a/tobren_alpha2");
    const auto start = game.LoadImageForDisplay("./images/level_18a/tobren_alpha1");
    // The pointer cannot be asked for while a board is preloaded.
    brush.emplace(*picture, AlphaBrush::Masks{shape.get(), full.get(), start.get()},
                  ToPoint(face->picture->GetDrawPosition()), Lark::Point{});
    brushSparks = ParticlesWrapper("./ps/18_eraser.ps");
    brushSparks.Stop();
}

// ---- Rubbing

void QvTrick18::StartGameplay() {
    if (brush) {
        brushSound.emplace(game.GetSoundSystem(), "crystal_clear");
    } else {
        StartStage(0);
    }
    QvTrickBoard::StartGameplay();
}

void QvTrick18::OnMouseMove(int atX, int atY) {
    if (!brush) return;
    brush->Move({std::clamp(atX, 0, game.GetWidth()), std::clamp(atY, 0, game.GetHeight())});
    brushSparks.SetPositionInt(brush->GetPlace());
    brushSparks.Start();
    game.SetCursorKind(Lark::CursorKind::Hand);
    sphere.QueueTip();
}

void QvTrick18::UpdateRubbing(float seconds) {
    sceneLevel->Update(seconds);
    brush->Update(seconds);
    brushSparks.Update(seconds);
    const float share = brush->GetRevealedShare();
    const bool done = gameplayStarted && share > kEnoughRevealed;
    if (!sphere.busy) sphere.counter.message = done ? "" : Percent(share / kEnoughRevealed) + " %";
    if (!done) return;

    brush->RevealAll();
    ShowLayer(sceneLevel->FindLayer(kFaceLayer), true);
    brush.reset();
    brushSound.reset();
    game.SetCursorKind(Lark::CursorKind::Arrow);
    StartStage(0);
}

std::string QvTrick18::GetFoundCountText() const {
    return brush ? Percent(brush->GetRevealedShare()) : "";
}

// ---- Stages

const QvTrick18::Stage* QvTrick18::GetStage() const {
    return stageIndex && *stageIndex < stages.size() ? &stages[*stageIndex] : nullptr;
}

void QvTrick18::StartStage(size_t index) {
    stageIndex = index;
    stageTime = 0;
    const Stage* stage = GetStage();
    if (!stage) {
        goalReached = true;
        return;
    }
    for (const auto& effect : stage->effects) effect->Start();
    SetPanelText(stage->prompt);
    // The name follows the prefix at the front; a value that holds the prefix anywhere is of that kind.
    if (stage->tutorial.find(kHelpPrefix) != std::string::npos) {
        ShowTutorial(stage->tutorial.substr(kHelpPrefix.size()), false);
    } else if (stage->tutorial.find(kDialogPrefix) != std::string::npos) {
        PlayStoryDialog(stage->tutorial.substr(kDialogPrefix.size()));
    }
    game.PlaySound(stage->sound);
}

void QvTrick18::NextStage() {
    game.GetSoundSystem().Stop(GetStage()->sound);
    StartStage(*stageIndex + 1);
}

void QvTrick18::UpdateGame(float seconds) {
    if (brush) return UpdateRubbing(seconds);
    const Stage* stage = GetStage();
    if (!stage || !IsGameplayActive()) return;
    sceneLevel->Update(seconds);
    stageTime += seconds;
    if (stage->maxTime >= stage->minTime && stageTime > stage->maxTime) NextStage();
}

void QvTrick18::OnMouseDown(int atX, int atY, int clicks) {
    if (const Stage* stage = GetStage(); stage && stage->waitClick && stageTime > stage->minTime) NextStage();
    QvTrickBoard::OnMouseDown(atX, atY, clicks);
}

void QvTrick18::DrawBoard(Lark::Graphics* g) {
    sceneLevel->Draw(g);
    if (!brush) return;
    brush->Draw(g);
    brushSparks.Draw(g);
}

void QvTrick18::OnRemovedFromManager(Lark::WidgetManager* manager) {
    brushSound.reset();
    QvTrickBoard::OnRemovedFromManager(manager);
}
