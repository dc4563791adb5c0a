#include "boards/hud/buttons_bar.h"

#include <utility>

#include "boards/board_handlers.h"
#include "services/game_services.h"
#include "services/texts.h"
#include "ui/widgets/widget_manager.h"

namespace {

constexpr int kHelpId = 0;
constexpr int kMenuId = 3;

}  // namespace

BaseButtons::BaseButtons(LevelButtonsHandler& handler) : handler(handler) {
    const Texts& texts = GameServices::Instance().GetTexts();
    menuButton = CreateButton(kMenuId, texts.GetText("BUTTON_MENU"));
    helpButton = CreateButton(kHelpId, texts.GetText("BUTTON_HELP"));
}

std::unique_ptr<FourStateButton> BaseButtons::CreateButton(int id, std::string label) {
    return ButtonDesc::InDefaultLook(std::move(label)).NewButton(id, this);
}

void BaseButtons::OnAddedToManager(Lark::WidgetManager* manager) {
    Widget::OnAddedToManager(manager);
    manager->AddWidget(menuButton.get());
    manager->AddWidget(helpButton.get());
}

void BaseButtons::OnRemovedFromManager(Lark::WidgetManager* manager) {
    Widget::OnRemovedFromManager(manager);
    Detach(*menuButton);
    Detach(*helpButton);
}

void BaseButtons::OnButtonDepress(int id) {
    if (id == menuButton->id) handler.OpenMenu();
    if (id == helpButton->id) handler.Help();
}

MinigamesButtons::MinigamesButtons(LevelButtonsHandler& handler) : BaseButtons(handler) {}

void MinigamesButtons::Resize(int newX, int newY, int newWidth, int newHeight) {
    BaseButtons::Resize(newX, newY, newWidth, newHeight);
    menuButton->PlaceAt(120, 534);
    helpButton->PlaceAt(120, 564);
}
