#include "minigames/puzzles/text_fall/text_fall_board.h"

#include "boards/general_hint.h"
#include "services/game_services.h"
#include "services/player_profile.h"
#include "services/xml_values.h"

namespace textfall {
namespace {

// So many misses, each within so many seconds of the one before, cost the penalty.
constexpr int kMissesForPenalty = 3;
constexpr float kQuickMiss = 3;
constexpr float kPenalty = 30;

}  // namespace

TextFallBoard::TextFallBoard(GameServices& game, const std::string& configPath,
                             const std::string& interfacePath)
    : TimedBoard(game, configPath, interfacePath),
      names(SimpleXml(interfacePath), words, game.look.fonts.Get("ispy_names").font),
      backgroundParticles(DifferentParticlesWrapperVector(config.GetRoot("BackgroundParticles"))),
      penaltyImage(game.LoadImageForDisplay("interface/penalty")) {
    for (const SimpleXmlNode& word : config.GetRoot("Words").Children("Word")) {
        pictures.Load(XmlReadLocalizedText(word.GetChild("correct"), "value"), word.GetChild("hidden_pic"),
                      word.GetChild("found_pic"));
    }
    words.window = names.GetSlotCount();
    CreateMinigameHint("hint");
    RegisterSound("object_found");
}

void TextFallBoard::Update() {
    BaseBoard::Update();
    if (IsGameplayActive()) UpdatePlay();
    UpdateGraphics(penaltyPictures, kTimeStep);
    std::erase_if(penaltyPictures, [](const auto& picture) { return picture->AreEffectorsDone(); });
}

void TextFallBoard::UpdatePlay() {
    names.Update(kTimeStep);
    score.Update(kTimeStep);
    if (!GetGeneralHint().IsShown()) {
        visualizer.Update(kTimeStep);
        pictures.Update(kTimeStep);
    }
    if (words.GetCount() == 0 && pictures.IsIdle()) OnSolved();
    tableShadow->UpdateEffectors(kTimeStep);
    backgroundParticles.UpdateAll(kTimeStep);
    timer.Tick();
}

void TextFallBoard::DrawBoard(Lark::Graphics* g) {
    DrawBackdrop(g, backgroundPicture);
    backgroundParticles.DrawAll(g);
    visualizer.Draw(g);
    pictures.Draw(g);
    DrawTableShadow(g);
    DrawGraphicList(penaltyPictures, g);
}

void TextFallBoard::OnLeftPress(int atX, int atY, int /*clicks*/) {
    Visual* visual = visualizer.HitTest(atX, atY);
    if (!visual) return;
    visual->ClearEffectors();
    if (visual->word.correct && words.RemoveRemaining(visual->word.text)) {
        OnWordFound(*visual);
    } else if (!game.GetProfile().relaxed) {
        visualizer.FallAway(*visual);
        CountMiss({atX, atY});
    }
}

void TextFallBoard::OnWordFound(Visual& visual) {
    const std::string& text = visual.word.text;
    game.PlaySound("object_found");
    pictures.Highlight(text);
    visualizer.FlyToPicture(visual, pictures.GetPosition(text));
    names.OnWordFound(text);
    Reward(visual.GetCenterWithOffset());
    GetGeneralHint().Hide();
    missCount = 0;
}

void TextFallBoard::CountMiss(Lark::Point place) {
    if (IsLevelCompleted() || timer.IsPaused() || loadingStartEffects.IsRunning()) return;
    game.PlaySound("wrong_click");
    missCount = remainingAtLastMiss - timer.GetRemaining() <= kQuickMiss ? missCount + 1 : 1;
    remainingAtLastMiss = timer.GetRemaining();
    if (missCount < kMissesForPenalty) return;

    missCount = 0;
    timer.AddPenalty(&statistics.penaltyCount, kPenalty);
    FloatAway(*penaltyPictures.emplace_back(std::make_unique<graphic::SharedImageGraphic>(penaltyImage)),
              ToPointF(place));
}

std::vector<Lark::Rect> TextFallBoard::FindHint() const {
    // A word that was found still flies to its picture for a while, and clicking it would be a miss.
    const Visual* visual = visualizer.FirstWordToFind();
    if (!visual) return {};
    return {visual->GetScreenRect()};
}

void TextFallBoard::OnFinishEffectDone() {
    penaltyPictures.clear();
    TimedBoard::OnFinishEffectDone();
}

}  // namespace textfall
