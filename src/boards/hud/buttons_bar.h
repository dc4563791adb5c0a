// The menu and help buttons of the boards that have no bottom panel.
#pragma once

#include <memory>
#include <string>

#include "boards/heads_up.h"
#include "story/buttons/four_state_button.h"

class LevelButtonsHandler;

/// It adds its two buttons to the manager, above its board.
class BaseButtons : public ButtonsBar, public Lark::ButtonListener {
public:
    [[nodiscard]] FourStateButton* GetMenuButton() const { return menuButton.get(); }
    FourStateButton* GetHelpButton() override { return helpButton.get(); }

    void OnAddedToManager(Lark::WidgetManager* manager) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnButtonDepress(int id) override;

protected:
    explicit BaseButtons(LevelButtonsHandler& handler);
    /// In the default look.
    std::unique_ptr<FourStateButton> CreateButton(int id, std::string label);

    LevelButtonsHandler& handler;
    std::unique_ptr<FourStateButton> menuButton;
    std::unique_ptr<FourStateButton> helpButton;
};

class MinigamesButtons : public BaseButtons {
public:
    explicit MinigamesButtons(LevelButtonsHandler& handler);
    void Resize(int newX, int newY, int newWidth, int newHeight) override;
};
