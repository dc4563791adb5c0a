#include "hidden_object_boards/panel_board.h"

#include "services/time_step.h"

void QvPanelBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    BaseBoard::OnAddedToManager(manager);
    AttachToBoard(*this);
}

void QvPanelBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    BaseBoard::OnRemovedFromManager(manager);
    DetachFromBoard(*this);
}

void QvPanelBoard::StartGameplay() {
    if (sceneLevel) sceneLevel->RunStartActions();
}

void QvPanelBoard::UpdateFraction(float fraction) {
    UpdateGame(fraction * kTimeStep);
    UpdatePanel(fraction * kTimeStep);
    SyncWithBoardState(*this);
}

void QvPanelBoard::Update() {
    if (IsGameplayActive()) {
        if (goalReached) {
            HandleGoal();
        } else if (IsTimeUp()) {
            game.GotoLevelMap();
        }
    }
    BaseBoard::Update();
}

void QvPanelBoard::HandleGoal() {
    if (goalHandled || !IsGoalReached()) return;
    goalHandled = true;
    RunSceneFinishActions();
    if (waitForContinue) return ShowContinueButton(true);
    OnButtonDepress(kContinueId);
}

void QvPanelBoard::OnMouseMove(int atX, int atY) {
    PointerMoved(atX, atY);
    BaseBoard::OnMouseMove(atX, atY);
}

void QvPanelBoard::OnMouseDown(int atX, int atY, int clicks) {
    PointerPressed(atX, atY);
    BaseBoard::OnMouseDown(atX, atY, clicks);
}

void QvPanelBoard::OnButtonDepress(int id) {
    switch (id) {
        case kMenuId: return OpenMenu();
        case kHelpId: return Help();
        case kSkipId:
            goalReached = true;
            waitForContinue = false;
            return;
        case kContinueId: ShowContinueButton(false); return WinOrContinueToNextPart();
        default: return;
    }
}

void QvPanelBoard::RunSceneFinishActions() {
    if (sceneLevel) sceneLevel->RunFinishActions(false);
}
