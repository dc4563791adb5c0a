#include "hidden_object_boards/minigame_board.h"

#include "boards/general_hint.h"
#include "services/time_step.h"
#include "services/xml_values.h"

QvMinigameBoard::QvMinigameBoard(GameServices& game, const std::string& configPath,
                                 const std::string& tutorialPath)
    : QvPanelBoard(game, configPath, tutorialPath) {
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
    QvPanelBoard::OnAddedToManager(manager);
    AddWidget(&goal);
    if (progressHint) AddWidget(progressHint.get());
}

void QvMinigameBoard::OnRemovedFromManager(Lark::WidgetManager* manager) {
    QvPanelBoard::OnRemovedFromManager(manager);
    Detach(goal);
    if (progressHint) Detach(*progressHint);
}

void QvMinigameBoard::StartGameplay() {
    QvPanelBoard::StartGameplay();
    if (skipButton->armOnStart) ShowSkipButton(true, 0);
    goal.holdReveal = false;
}

void QvMinigameBoard::UpdateFraction(float fraction) {
    const float seconds = fraction * kTimeStep;
    smallHints->Update(seconds);
    QvPanelBoard::UpdateFraction(fraction);
    if (finishEffect) finishEffect->Update(seconds);
    // Once the goal is reached there is nothing left to hint at.
    if (goalReached && progressHint && !progressHint->disabled) EnableProgressHint(false);
}

void QvMinigameBoard::DrawInterface(Lark::Graphics* g) {
    smallHints->Draw(g);
    if (finishEffect) finishEffect->Draw(g);
    DrawPanel(g);
}

void QvMinigameBoard::OnLevelWon() {
    BaseBoard::OnLevelWon();
    OnBoardWon();
}

void QvMinigameBoard::ShowSkipButton(bool on, float seconds) {
    RequestSkipButton(*this, on, seconds);
}

void QvMinigameBoard::RestartHintProgress() {
    EnableProgressHint(true);
    progressHint->recharge.Restart();
}
