#include "minigames/puzzles/text_fall/text_fall_board.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "boards/general_hint.h"
#include "boards/hud/interface_score.h"
#include "services/game_services.h"
#include "services/player_profile.h"
#include "services/xml_values.h"

namespace textfall {
namespace {

// So many misses, each within so many seconds of the one before, cost the penalty.
constexpr int kMissesForPenalty = 3;
constexpr float kQuickMiss = 3;
constexpr float kPenalty = 30;
/// The grid of places that a warning may rise from, when the miss itself is not one of them.
constexpr int kWarningStep = 8;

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
    ForgetFinishedWarnings();
}

void TextFallBoard::ForgetFinishedWarnings() {
    for (size_t index = penaltyPictures.size(); index-- > 0;) {
        if (!penaltyPictures[index]->AreEffectorsDone()) continue;
        penaltyPictures.erase(penaltyPictures.begin() + static_cast<std::ptrdiff_t>(index));
        warningReaches.erase(warningReaches.begin() + static_cast<std::ptrdiff_t>(index));
    }
    visualizer.KeepClear(warningReaches);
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
    ShowWarning(place);
}

void TextFallBoard::ShowWarning(Lark::Point miss) {
    // It rises from the nearest place to the miss where it covers no word, not even the one missed, which
    // falls away below it (or stands still while a hint holds the words), and no new word comes up under it.
    auto picture = std::make_unique<graphic::SharedImageGraphic>(penaltyImage);
    picture->SetPosition(ToPointF(miss));
    const Lark::Rect atMiss = FloatAwayReach(picture->GetScreenRect());
    const Lark::Rect screen{0, 0, game.GetWidth(), game.GetHeight()};
    const auto fits = [&](Lark::Point spot) {
        const Lark::Rect reach = atMiss.Translated(spot.x - miss.x, spot.y - miss.y);
        return screen.Encloses(reach) && visualizer.LeavesWordsInSight(reach);
    };
    Lark::Point from = miss;
    if (!fits(miss)) {
        const Lark::Rect& area = visualizer.GetArea();
        int64_t nearest = -1;
        for (int y = area.y; y < area.Bottom(); y += kWarningStep) {
            for (int x = area.x; x < area.Right(); x += kWarningStep) {
                const int64_t dx = x - miss.x;
                const int64_t dy = y - miss.y;
                const int64_t distance = dx * dx + dy * dy;
                if ((nearest >= 0 && distance >= nearest) || !fits({x, y})) continue;
                nearest = distance;
                from = {x, y};
            }
        }
    }
    FloatAway(*picture, ToPointF(from));
    warningReaches.push_back(atMiss.Translated(from.x - miss.x, from.y - miss.y));
    penaltyPictures.push_back(std::move(picture));
    visualizer.KeepClear(warningReaches);
}

std::vector<Lark::Rect> TextFallBoard::FindHint() const {
    // A word that was found still flies to its picture for a while, and clicking it would be a miss.
    const Visual* visual = visualizer.FirstWordToFind();
    if (!visual) return {};
    return {visual->GetScreenRect()};
}

void TextFallBoard::OnFinishEffectDone() {
    penaltyPictures.clear();
    warningReaches.clear();
    visualizer.KeepClear({});
    TimedBoard::OnFinishEffectDone();
}

}  // namespace textfall
