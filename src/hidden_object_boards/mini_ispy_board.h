// A small scene that is played as a minigame: no list and no mana, but a goal, a free hint and a skip button.
#pragma once

#include <memory>
#include <string>

#include "hidden_object_boards/qv_ispy_board.h"

class QvMiniIspyBoard : public QvISpyBoard, public QvHintHandler {
public:
    using QvISpyBoard::QvISpyBoard;

    void UpdateFraction(float fraction) override;
    void OnButtonDepress(int id) override;
    void StartGameplay() override;

    void OnHintButton(const std::string& hintKind) override;
    void RestartHintProgress() override;

    std::unique_ptr<QvProgressHintButton> progressHint;  ///< Null until it is loaded.

protected:
    void LoadLevel(const std::string& type, const SimpleXml& meta, const SimpleXml& document) override;
    void AttachPages() override;
    void CheckLevelFinished() override;

    bool continueOnFinish = false;  ///< The level ends only when the continue button is pressed.
    bool finishHandled = false;
};
