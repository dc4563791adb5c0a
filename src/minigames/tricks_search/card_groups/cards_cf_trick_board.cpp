#include "minigames/tricks_search/card_groups/cards_cf_trick_board.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "graphic/geometry_helpers.h"
#include "services/player_profile.h"
#include "services/time_step.h"
#include "ui/widgets/widget_manager.h"

namespace cards_cf_trick {

using Deal = CardTable::Deal;

CardsCFTrickBoard::CardsCFTrickBoard(GameServices& game, const SimpleXml& config)
    : SeerBoard(game, config),
      pack(config.GetRoot("Cards")),
      table(pack, config.GetRoot("CardsOnTable")),
      pressParticles(LoadWaitingParticles(config.GetRoot("ButtonPressParticles"))),
      buttonHoverParticles(config.GetRoot("ButtonHoverParticles").GetString("path")),
      cardsHoverParticles(config.GetRoot("CardsHoverParticles").GetString("path")),
      tableShadow(CreateFloatingImageGraphic(config.GetRoot("TableShadow"))),
      sphereParticles(config.GetRoot("SphereShowParticles")) {
    buttonHoverParticles.Stop();
    cardsHoverParticles.Stop();
    for (const char* name : {"BkgParticles1", "BkgParticles2", "BkgParticles3"}) {
        backgroundParticles.push_back(CreateParticlesWrapperFromXml(config.GetRoot(name)));
        backgroundParticles.back()->SetPositionInt(ReadXmlPoint(config.GetRoot(name)));
    }
    CreateButtons(config);
    // The same sign that a story dialog shows while it waits for a click.
    const SimpleXml dialogLook("interface/dialogs.xml");
    const SimpleXmlNode clickSign = dialogLook.GetRoot("click_anywhere");
    clickPicture = game.LoadImageForDisplay(clickSign.GetString("image"));
    clickPlace = ReadXmlPoint(clickSign);

    const Lark::Point skipPlace = ReadXmlPoint(config.GetRoot("skip_button"));
    const std::array<std::string, kTutorials> ordinals{"One", "Two", "Three", "Four"};
    for (int index = 0; index < kTutorials; ++index) {
        tutorials[index] = std::make_unique<TutorialSequence>(*this);
        tutorials[index]->AddSequence(
            config.GetRoot("InteractiveTutorial" + ordinals[index]).GetChild("Sequence"));
        tutorials[index]->skipButton->PlaceAt(skipPlace.x, skipPlace.y);
        tutorials[index]->skipButton->visible = false;
    }
}

void CardsCFTrickBoard::CreateButtons(const SimpleXml& config) {
    const auto create = [&](const ButtonDesc& look, int group) {
        auto button = look.NewButton(group, this);
        button->ResizeTo(ReadXmlRect(config.GetRoot("button" + std::to_string(group + 1))));
        button->visible = false;
        return button;
    };
    const ButtonDesc look = ButtonDesc::LoadFromXml(config.GetRoot("Button"));
    for (int group = 0; group < CardTable::kGroups; ++group) groupButtons[group] = create(look, group);
    nextButton = create(ButtonDesc::LoadFromXml(config.GetRoot("ButtonNext")), CardTable::kMiddleGroup);
}

void CardsCFTrickBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    for (const auto& button : groupButtons) manager->AddWidget(button.get());
    manager->AddWidget(nextButton.get());
    manager->AddWidget(&sphereParticles);
    for (const auto& each : tutorials) manager->AddWidget(each->skipButton.get());
    SeerBoard::OnAddedToManager(manager);
}

void CardsCFTrickBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    SeerBoard::OnRemovedFromManager(manager);
    for (const auto& button : groupButtons) Detach(*button);
    Detach(*nextButton);
    Detach(sphereParticles);
    for (const auto& each : tutorials) each->Withdraw();
}

bool CardsCFTrickBoard::IsExplaining() const {
    return std::ranges::any_of(tutorials, [](const auto& each) { return each->IsShowing(); });
}

void CardsCFTrickBoard::StartInteractiveTutorial(int index) {
    if (index < tutorialsStarted || IsExplaining()) return;
    tutorialsStarted = index + 1;
    BlockPointerIn({});
    tutorials[index]->Start(0, *widgetManager, nullptr);
    tutorials[index]->skipButton->SetVisible(true);
}

void CardsCFTrickBoard::Update() {
    BaseBoard::Update();
    // The menu may open while a lesson speaks between the deals: the buttons under the menu's window leave
    // the table with it, rather than show at its edges.
    if (IsPaused()) {
        for (FourStateButton* button :
             {groupButtons[0].get(), groupButtons[1].get(), groupButtons[2].get(), nextButton.get()}) {
            if (!button->visible) continue;
            button->SetVisible(false);
            hiddenForPause.push_back(button);
        }
        return;
    }
    for (FourStateButton* button : std::exchange(hiddenForPause, {})) button->SetVisible(true);
    UpdateCursor();
    WatchSkipButtons();
    tableShadow->UpdateEffectors(kTimeStep);
    backgroundParticles.UpdateAll(kTimeStep);
    pressParticles.Update(kTimeStep);
    buttonHoverParticles.Update(kTimeStep);
    cardsHoverParticles.Update(kTimeStep);
    UpdateHover();
    if (!IsPlayAllowed()) return;
    table.Update(kTimeStep);
    OfferButtons();
    if (table.AreEffectsDone() && table.GetChosenCard() && table.GetDeal() != Deal::Reveal) UpdateReveal();
}

void CardsCFTrickBoard::UpdateCursor() {
    if (table.GetDeal() == Deal::Reveal) return BlockPointerIn({});
    if (!IsStoryDialogRunning() && !IsExplaining()) BlockPointerInArea(0);
}

void CardsCFTrickBoard::WatchSkipButtons() {
    // A press and its release that came between two updates have been told by the tip itself.
    const bool released = std::exchange(skipReleased, false);
    for (const auto& each : tutorials) {
        if (TakeSkip(*each->skipButton, released)) return each->Withdraw();
    }
    for (const auto& each : tutorials) {
        // A tip that has ended leaves no button behind, under the next tip's own.
        if (!each->IsShowing()) each->skipButton->SetVisible(false);
        // In front of the tip's own darkening, which would take the press for a click on the tip. No story
        // speaks while a tip shows.
        if (each->skipButton->visible && widgetManager) widgetManager->RaiseToTop(each->skipButton.get());
    }
}

void CardsCFTrickBoard::UpdateHover() {
    int group = nextButton->isOver ? CardTable::kMiddleGroup : -1;
    for (const auto& button : groupButtons) {
        if (button->isOver) group = button->id;
    }
    if (std::exchange(hoveredGroup, group) == group) return;
    buttonHoverParticles.Extinguish();
    cardsHoverParticles.Extinguish();
    if (group < 0) return;
    buttonHoverParticles.SetPositionInt(CenterOf(groupButtons[group]->GetRect()));
    cardsHoverParticles.SetPositionInt(CenterOf(table.GetGroupRect(group)));
    buttonHoverParticles.Start();
    cardsHoverParticles.Start();
}

void CardsCFTrickBoard::OfferButtons() {
    const Deal deal = table.GetDeal();
    const bool asking = table.IsWaiting() && deal != Deal::Reveal;
    const auto offer = [&](FourStateButton& button, bool wanted) {
        if (asking) button.SetVisible(wanted);
        button.SetDisabled(!asking || !wanted);
    };
    for (const auto& button : groupButtons) offer(*button, deal != Deal::First);
    offer(*nextButton, deal == Deal::First);
    if (asking) StartInteractiveTutorial(static_cast<int>(deal));
}

void CardsCFTrickBoard::UpdateReveal() {
    if (IsExplaining()) return;
    if (tutorialsStarted < kTutorials) {
        for (const auto& button : groupButtons) button->SetVisible(false);
        StartInteractiveTutorial(kTutorials - 1);
    } else if (!std::exchange(conjuring, true)) {
        PutOnTop(sphereParticles);
        sphereParticles.Restart();
        PlayMagicSound();
    } else if (sphereParticles.IsStopped()) {
        table.RevealChosenCard();
    }
}

void CardsCFTrickBoard::OnButtonDepress(int id) {
    table.OnGroupChosen(id);
    pressParticles.SetPositionInt(CenterOf(groupButtons[id]->GetRect()));
    pressParticles.Restart();
}

bool CardsCFTrickBoard::AwaitsClickToEnd() const {
    return table.GetDeal() == Deal::Reveal && table.IsWaiting() && IsPlayAllowed();
}

void CardsCFTrickBoard::OnMouseDown(int atX, int atY, int clicks) {
    if (TakeClick(atX, atY, clicks) && AwaitsClickToEnd()) PlayEndDialog();
}

void CardsCFTrickBoard::DrawInterface(Lark::Graphics* g) {
    if (!IsStoryDialogRunning()) SeerBoard::DrawInterface(g);
    if (AwaitsClickToEnd() && !IsStoryDialogRunning())
        g->DrawImage(clickPicture.get(), clickPlace.x, clickPlace.y);
}

void CardsCFTrickBoard::DrawBoard(Lark::Graphics* g) {
    g->DrawImage(background.get(), 0, 0);
    cardsHoverParticles.Draw(g);
    table.Draw(g);
    if (!game.GetProfile().disableEyeCandies) tableShadow->Draw(g);
    backgroundParticles.DrawAll(g);
    pressParticles.Draw(g);
    buttonHoverParticles.Draw(g);
}

}  // namespace cards_cf_trick
