#include "minigames/tricks_search/card_illusion/focus_board.h"

#include <algorithm>

#include "base/paths.h"
#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "platform/clock.h"
#include "services/time_step.h"
#include "ui/widgets/widget_manager.h"

namespace {

/// Card n and card n + 6 look alike. The second spread shows the twins of the first five of a row.
constexpr int kPairs = 6;
constexpr int kRows = 4;
constexpr int kFirstSpreads[kRows][kPairs] = {
    {0, 7, 2, 9, 4, 11}, {6, 1, 8, 3, 10, 5}, {7, 0, 9, 2, 11, 4}, {1, 6, 3, 8, 5, 10}};

constexpr int kFirstSpreadLeft = 232;
constexpr int kSecondSpreadLeft = 260;
constexpr int kSpreadTop = 260;
constexpr int kCardPitch = 82;
constexpr int kClosingDialog = 1;

}  // namespace

FocusBoard::FocusBoard(GameServices& game, const SimpleXml& config)
    : SpokenTrickBoard(game, config),
      seerPicture(LoadPicture(config.GetRoot("Orvandel"))),
      scroll(config.GetRoot("ScrollAnimation").GetString("path")),
      frontParticles(DifferentParticlesWrapperVector(config.GetRoot("FrontBackgroundParticles"))),
      sparkles(LoadWaitingParticles(config.GetRoot("SparkleParticles"))),
      shakers(true, config.GetRoot("Shakers")) {
    const SimpleXmlNode folder = config.GetRoot("CardsImages");
    for (const std::string& path :
         ListFilesByExtension(folder.GetString("dir"), folder.GetString("extension")))
        cards.emplace_back(game.LoadImageForDisplay(path));
    for (const SimpleXmlNode& sequence : config.GetRoot("OrvandelText").Children("Sequence"))
        dialogs.AddDialog(sequence);
    dialogs.buttonsHandler = nullptr;
    LowerSkipButton();
    scroll.Play("IDLE", false);
    sparkles.CenterOnScreen();
    Lark::SeedGameRand(platform::Ticks());
    row = Lark::GameRand() * kRows / (Lark::kGameRandMax + 1);
}

std::vector<int> FocusBoard::GetSpread() const {
    std::vector<int> spread;
    if (!IsScrollAtRest()) return spread;
    if (stage == Stage::FirstSpread) spread.assign(kFirstSpreads[row], kFirstSpreads[row] + kPairs);
    for (int pair = 0; stage == Stage::SecondSpread && pair < kPairs - 1; ++pair)
        spread.push_back((kFirstSpreads[row][pair] + kPairs) % (2 * kPairs));
    return spread;
}

void FocusBoard::ShowNextStep() {
    dialogs.RemoveFromManager();
    ++step;
    if (!OpenBubble(dialogIndex)) AdvanceStage();
}

void FocusBoard::AdvanceStage() {
    ++dialogIndex;
    step = -1;
    if (stage == Stage::Greeting) {
        stage = Stage::FirstSpread;
        Conjure("BEGIN");
    } else if (stage == Stage::FirstSpread) {
        stage = Stage::Hiding;
        Conjure("HIDE_CART");
    } else if (stage == Stage::SecondSpread) {
        stage = Stage::Over;
        ShowFocusRestartDialog();
    }
}

void FocusBoard::Conjure(const char* sequence) {
    scroll.Play(sequence, false);
    sparkles.Restart();
    PlayMagicSound();
}

void FocusBoard::Update() {
    BaseBoard::Update();
    if (dialogIndex > 0) BlockPointerInArea(stage == Stage::Over ? -1 : dialogIndex);
    if (WatchSkipButton()) stage = Stage::Over;
    scroll.Update(kTimeStep);
    backgroundParticles.UpdateAll(kTimeStep);
    frontParticles.UpdateAll(kTimeStep);
    sparkles.Update(kTimeStep);
    shakers.Update(kTimeStep);

    if (!IsScrollAtRest() || IsPaused()) return;
    if (stage == Stage::Hiding) {
        stage = Stage::SecondSpread;
        scroll.Play("SHOW_CHANE_CART", false);  // Data files spell it this way.
    } else if ((stage == Stage::FirstSpread || stage == Stage::SecondSpread) && !dialogs.IsInProgress()) {
        ShowNextStep();
    }
}

void FocusBoard::DrawBoard(Lark::Graphics* g) {
    DrawBackground(g);
    shakers.Draw(g);
    // While the story is told, the seer stands before the board in person, not in his mirror as well.
    if (!IsStoryDialogRunning()) g->DrawImage(seerPicture.get(), 0, 0);
    frontParticles.DrawAll(g);
    scroll.Draw(g);
    int left = stage == Stage::FirstSpread ? kFirstSpreadLeft : kSecondSpreadLeft;
    for (const int card : GetSpread()) {
        if (card < std::ssize(cards)) g->DrawImage(cards[card].get(), left, kSpreadTop);
        left += kCardPitch;
    }
    sparkles.Draw(g);
    dialogs.DrawStage(g);
}

void FocusBoard::OnMouseDown(int atX, int atY, int clicks) {
    if (TakeClick(atX, atY, clicks) && IsScrollAtRest() && dialogs.IsInProgress() && !FinishTyping())
        ShowNextStep();
}

void FocusBoard::OpenMenu() {
    if (IsScrollAtRest()) OpenGameMenu();
}

void FocusBoard::AfterFocusRestartDialogClosed() {
    const auto asks = [](const DialogFrames& group) {
        return std::ranges::count(group.frames, "yesno", &DialogFrame::buttons) > 0;
    };
    if (std::ranges::none_of(dialogs.GetGroups(kClosingDialog), asks))
        return SpokenTrickBoard::AfterFocusRestartDialogClosed();
    dialogs.skipButton->PlaceAt(900, 700);
    dialogs.buttonsHandler = this;
    dialogs.Start(*widgetManager, kClosingDialog, nullptr, DialogMode::OverBlur);
}
