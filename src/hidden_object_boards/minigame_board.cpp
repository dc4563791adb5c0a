#include "hidden_object_boards/minigame_board.h"

#include "boards/general_hint.h"
#include "services/time_step.h"
#include "services/xml_values.h"

QvMinigameBoard::QvMinigameBoard(GameServices& game, const std::string& configPath,
                                 const std::string& tutorialPath)
    : BaseBoard(game, configPath, tutorialPath) {
    GetGeneralHint().duration = 4;
}

void QvMinigameBoard::Load(const std::string& levelPath) {
    SimpleXml document;
    LoadLevel(levelPath, document);
    const SimpleXml panelDocument(kPanelFile);
    LoadPanel(document, panelDocument, "minigame", *this);
    smallHints = std::make_unique<ispy::SmallHintShower>(panelDocument.GetRoot("SmallHints"));
    progressHint = std::make_unique<QvProgressHintButton>(panelDocument.GetRoot("MinigameHint"), this, *this);
    goal.Load(panelDocument, XmlReadLocalizedText(document.GetRoot("Goal"), "id"));
    LoadRecharge(document.GetRoot("Recharge"));
    ReadConfig(document, panelDocument);
}

void QvMinigameBoard::LoadRecharge(const SimpleXmlNode& node) {
    skipButton->StartRecharge(node.GetFloat("skip"));
    skipButton->armOnStart = !node.GetBool("noskip");
    progressHint->recharge.Restart(node.GetFloat("hint"));
    waitForContinue = node.GetBool("continue");
}

void QvMinigameBoard::OnAddedToManager(Lark::WidgetManager* manager) {
    BaseBoard::OnAddedToManager(manager);
    AddWidget(&goal);
    if (progressHint) AddWidget(progressHint.get());
    AttachToBoard(*this);
}

void QvMinigameBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    BaseBoard::OnRemovedFromManager(manager);
    Detach(goal);
    if (progressHint) Detach(*progressHint);
    DetachFromBoard(*this);
}

void QvMinigameBoard::StartGameplay() {
    if (sceneLevel) sceneLevel->RunStartActions();
    if (skipButton->armOnStart) ShowSkipButton(true, 0);
    goal.holdReveal = false;
}

void QvMinigameBoard::Update() {
    if (IsGameplayActive()) {
        if (goalReached) {
            HandleGoal();
        } else if (IsTimeUp()) {
            game.GotoLevelMap();
        }
    }
    BaseBoard::Update();
}

void QvMinigameBoard::HandleGoal() {
    if (goalHandled || !IsGoalReached()) return;
    goalHandled = true;
    RunSceneFinishActions();
    if (waitForContinue) return ShowContinueButton(true);
    OnButtonDepress(kContinueId);
}

void QvMinigameBoard::UpdateFraction(float fraction) {
    const float seconds = fraction * kTimeStep;
    smallHints->Update(seconds);
    UpdateGame(seconds);
    UpdatePanel(seconds);
    if (finishEffect) finishEffect->Update(seconds);
    SyncWithBoardState(*this);
}

void QvMinigameBoard::DrawInterface(Lark::Graphics* g) {
    smallHints->Draw(g);
    if (finishEffect) finishEffect->Draw(g);
    DrawPanel(g);
}

void QvMinigameBoard::OnMouseMove(int atX, int atY) {
    sphere.OnMouseMove(atX, atY);
    BaseBoard::OnMouseMove(atX, atY);
}

void QvMinigameBoard::OnMouseDown(int atX, int atY, int clicks) {
    sphere.OnMouseDown(atX, atY);
    BaseBoard::OnMouseDown(atX, atY, clicks);
}

void QvMinigameBoard::OnButtonDepress(int id) {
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

void QvMinigameBoard::RunSceneFinishActions() {
    if (sceneLevel) sceneLevel->RunFinishActions(false);
}

void QvMinigameBoard::OnLevelWon() {
    BaseBoard::OnLevelWon();
    sphere.counter.waiting = true;
}

void QvMinigameBoard::ShowSkipButton(bool on, float seconds) {
    if (on) skipButton->StartRecharge(seconds);
    SetPanelRequest(kSkipButton, on);
}

void QvMinigameBoard::RestartHintProgress() {
    EnableProgressHint(true);
    progressHint->recharge.Restart();
}
