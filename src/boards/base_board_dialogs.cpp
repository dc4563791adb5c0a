// When a board opens its menu and dialogs, where it puts them, and what follows when they close.

#include <functional>
#include <utility>

#include "boards/base_board.h"
#include "boards/dialogs/clue_dialog.h"
#include "boards/dialogs/confirm_dialog.h"
#include "boards/dialogs/focus_restart_dialog.h"
#include "boards/dialogs/game_menu_board.h"
#include "boards/dialogs/shop_dialog.h"
#include "boards/dialogs/stats_dialog.h"
#include "boards/pause_widget.h"
#include "story/bubble.h"
#include "ui/widgets/widget_manager.h"

namespace {

struct Places {
    Lark::Point shop;
    Lark::Point stats;
    Lark::Point clue;
};

const Places& PlacesOn(bool sceneBoard) {
    static constexpr Places kOnScenes{{190, 24}, {264, 24}, {281, 100}};
    static constexpr Places kElsewhere{{223, 24}, {223, 24}, {242, 100}};
    return sceneBoard ? kOnScenes : kElsewhere;
}

}  // namespace

void BaseBoard::Replace(std::unique_ptr<BoardDialog>& slot, std::unique_ptr<BoardDialog> dialog) {
    if (slot) {
        slot->Withdraw();
        // It may be the one whose report has led here.
        game.QueueWidgetDelete(std::move(slot));
    }
    slot = std::move(dialog);
}

void BaseBoard::OpenOverPauseOverlay(BoardDialog& dialog) {
    dialog.Open();
    game.GetWidgetManager()->PlaceBelow(pauseOverlay.get(), &dialog);
}

namespace {

/// Calls `visit` with every widget that the container holds, at any depth, until it returns true.
bool AnyWidget(Lark::WidgetContainer& container, const std::function<bool(Lark::Widget&)>& visit) {
    for (Lark::Widget* child : container.children) {
        if (visit(*child) || AnyWidget(*child, visit)) return true;
    }
    return false;
}

}  // namespace

void BaseBoard::HideBubblesForPause() {
    AnyWidget(*game.GetWidgetManager(), [this](Lark::Widget& widget) {
        if (widget.visible && (dynamic_cast<Bubble*>(&widget) || dynamic_cast<BubbleArrow*>(&widget))) {
            widget.SetVisible(false);
            hiddenForPause.push_back(&widget);
        }
        return false;
    });
}

void BaseBoard::ShowBubblesHiddenForPause() {
    // A bubble closed meanwhile has left the screen.
    for (Lark::Widget* hidden : std::exchange(hiddenForPause, {})) {
        AnyWidget(*game.GetWidgetManager(), [hidden](Lark::Widget& widget) {
            if (&widget != hidden) return false;
            widget.SetVisible(true);
            return true;
        });
    }
}

void BaseBoard::WithdrawDialogs() {
    for (auto* slot :
         {&gameMenu, &confirmDialog, &shopDialog, &statsDialog, &clueDialog, &focusRestartDialog}) {
        if (*slot) (*slot)->Withdraw();
    }
}

void BaseBoard::OpenGameMenu() {
    if (!IsPlayAllowed() || IsLevelCompleted()) return;
    Replace(gameMenu, std::make_unique<GameMenuBoard>(game, GameMenuBoard::kDescription, statistics));
    HideBubblesForPause();
    OpenOverPauseOverlay(*gameMenu);
}

void BaseBoard::OpenMenuByKey() {
    if (!timeUp) OpenGameMenu();
}

void BaseBoard::ConfirmProgress() {
    if (!IsPlayAllowed() || IsLevelCompleted()) return;
    game.SaveLevelProgress();
    BeginPause();
    Replace(confirmDialog, std::make_unique<ConfirmDialog>(game, ConfirmDialog::kProgressFile, *this));
    HideBubblesForPause();
    OpenOverPauseOverlay(*confirmDialog);
}

void BaseBoard::OnConfirmAccepted() {
    CloseMenu();
    game.ReturnToLevelMap();
}

void BaseBoard::Shop() {
    if (!IsGameplayActive() || IsLevelCompleted()) return;
    BeginPause();
    Replace(shopDialog, std::make_unique<ShopDialog>(*this, "interface/shop.xml"));
    shopDialog->MoveTo(PlacesOn(IsSceneBoard()).shop);
    OpenOverPauseOverlay(*shopDialog);
}

void BaseBoard::CreateStatsDialog() {
    Replace(statsDialog, std::make_unique<StatsDialog>(*this, StatsDialog::kFile));
}

// Most levels never show it, and its pictures are not wanted before the end.
void BaseBoard::ShowStatsDialog() {
    if (timeUp || (statsDialog && statsDialog->IsOpen())) return;
    if (!statsDialog) CreateStatsDialog();
    BeginPause();
    statsDialog->MoveTo(PlacesOn(IsSceneBoard()).stats);
    OpenOverPauseOverlay(*statsDialog);
    game.PlaySound("popup");
}

void BaseBoard::OnStatsDialogClosed() {
    EndPause();
    ContinueToLevelEnd();
}

void BaseBoard::ShowClue() {
    if (!clueDialog) return AfterClueDialogClosed();
    if (clueDialog->IsOpen()) return;
    BeginPause();
    clueDialog->MoveTo(PlacesOn(IsSceneBoard()).clue);
    clueDialog->Open();
    game.PlaySound("clue_found");
}

void BaseBoard::OnClueDialogClosed() {
    EndPause();
    AfterClueDialogClosed();
}

void BaseBoard::ShowFocusRestartDialog() {
    // Some boards ask on every update for as long as a button is held.
    if (focusRestartDialog && focusRestartDialog->IsOpen()) return;
    // The trick has been performed: it stays won whether the player goes on or has it done again.
    game.MarkCurrentLevelCompleted();
    BeginPause();
    Replace(focusRestartDialog,
            std::make_unique<FocusRestartDialog>(game, "interface/focus_restart_dialog.xml", *this));
    focusRestartDialog->Open();
}

void BaseBoard::OnFocusRestartDialogClosed() {
    EndPause();
    AfterFocusRestartDialogClosed();
}
