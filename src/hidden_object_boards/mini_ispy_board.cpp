#include "hidden_object_boards/mini_ispy_board.h"

#include <utility>

#include "base/xml/simple_xml.h"
#include "hidden_object_boards/hints.h"

void QvMiniIspyBoard::LoadLevel(const std::string& /*type*/, const SimpleXml& meta,
                                const SimpleXml& document) {
    LoadPages({}, "minigame", meta, document);
    controller->playAreaMask = panelBackground;
    progressHint = std::make_unique<QvProgressHintButton>(document.GetRoot("MinigameHint"), this, *this);

    const SimpleXmlNode recharge = meta.GetRoot("Recharge");
    skipButton->StartRecharge(recharge.GetFloat("skip"));
    skipButton->armOnStart = !recharge.GetBool("noskip");
    continueOnFinish = recharge.GetBool("continue");
}

void QvMiniIspyBoard::AttachPages() {
    AddWidget(&goal);
    AddWidget(progressHint.get());
}

void QvMiniIspyBoard::StartGameplay() {
    QvISpyBoard::StartGameplay();
    if (skipButton->armOnStart) SetPanelRequest(kSkipButton, true);
    goal.holdReveal = false;
}

void QvMiniIspyBoard::UpdateFraction(float fraction) {
    QvISpyBoard::UpdateFraction(fraction);
    if (progressHint->hintRunning && !controller->GetActiveHint()) RestartHintProgress();
    // Once all is found there is nothing left to hint at.
    if (finishHandled && !progressHint->disabled) progressHint->Enable(false);
}

void QvMiniIspyBoard::CheckLevelFinished() {
    if (std::exchange(finishHandled, true)) return;
    if (continueOnFinish) return ShowContinueButton(true);
    OnButtonDepress(kContinueId);
}

void QvMiniIspyBoard::OnButtonDepress(int id) {
    if (id == kContinueId) return WinOrContinueToNextPart();
    if (id != kSkipId || controller->TopSubLocation()) return QvISpyBoard::OnButtonDepress(id);
    // Without a close-up, it is the level that is skipped.
    continueOnFinish = false;
    if (!std::exchange(finishing, true)) RunSceneFinishActions();
}

void QvMiniIspyBoard::OnHintButton(const std::string& /*hintKind*/) {
    ispy::Object* object = controller->PickHintObject();
    if (!object) return;
    controller->SetMagicWandHint(nullptr);
    controller->SetMagicWandHint(std::make_unique<QvShowObjectHint>(*object, hintPaths));
    progressHint->Enable(false);
    progressHint->hintRunning = true;
}

void QvMiniIspyBoard::RestartHintProgress() {
    progressHint->hintRunning = false;
    progressHint->recharge.Restart();
    progressHint->Enable(true);
}
